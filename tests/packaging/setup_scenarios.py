#!/usr/bin/env python3
"""The Windows setup program under Wine: silent setups into FS9 folders laid out in a copy
of the Windows build's test prefix, checked by the files, sets, shortcuts and uninstall
entry they leave; one scenario per run.

    setup_scenarios.py --list
    setup_scenarios.py --scenario NAME --windows-build DIR --source-dir SRC

Exit status: 0 passed, 1 failed, 77 cannot run here (no Windows build, no setup program
in it, or no Wine; for the pages' language, no X server, xdotool or locale sources).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The end-to-end tests' session, checks and sample trees.
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from checks import controls_sections_text  # noqa: E402
from session import SKIP, WAIT, Failure, Skip, VirtualDisplay, stop_signals_raise  # noqa: E402
from setup_program import (EXIT_NO_SIMULATOR_FOLDER, INSTALLED, START_MENU,  # noqa: E402
                           UNINSTALL_KEY, Wine, find_setup, read_shortcut, setup_files)
from systems import appdata_of, copy_prefix, demo_script, wait_record, windows_path  # noqa: E402

LIMIT = 150  # seconds for a whole scenario; CTest allows a little more
SIMULATOR = b"MZ stand-in for the simulator\n"
PILOTS_SET = b"[JOYSTICK_MAIN]\r\nAXIS_X=the pilot's own\r\n"


def check(condition, message):
    if not condition:
        raise Failure(message)


def read(path):
    with open(path, "rb") as source:
        return source.read()


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


class Machine:
    """A Windows of its own for one scenario: a copy of the build's test prefix, with FS9
    folders laid out on its drive C: as the sample's, less Redazo."""

    def __init__(self, temp, build, source_dir):
        self.build = build
        self.source_dir = source_dir
        self.prefix = os.path.join(temp, "prefix")
        copy_prefix(os.path.join(build, "wineprefix"), self.prefix)
        self.wine = Wine(self.prefix)
        self.appdata = os.path.join(self.prefix, "drive_c", *appdata_of(self.prefix))
        self.settings = os.path.join(self.appdata, "Microsoft", "FS9", "fs9.cfg")
        self.simulator = None  # the stand-in simulator, while it runs

    def path(self, folder):
        """The Unix path of a Windows path on drive C:."""
        check(folder[:3].upper() == "C:\\", f"{folder} is not on drive C:")
        return os.path.join(self.prefix, "drive_c", *folder[3:].split("\\"))

    def lay_out(self, folder, simulator=True):
        """FS9 in `folder` (a Windows path): its splash picture, fs9.exe when `simulator`,
        and fs9.cfg in the user's application-data folder; no Redazo folder."""
        unix = self.path(folder)
        demo_script(self.source_dir, "lay_demo_files", unix, self.appdata)
        shutil.rmtree(os.path.join(unix, "Redazo"))
        if simulator:
            write(os.path.join(unix, "fs9.exe"), SIMULATOR)
        return unix

    def run_simulator(self):
        """Starts the build's stand-in fs9.exe, which runs as the simulator until the
        scenario's end, and waits until it runs."""
        folder = os.path.join(os.path.dirname(self.prefix), "running")
        os.mkdir(folder)
        program = os.path.join(folder, "fs9.exe")
        shutil.copyfile(os.path.join(self.build, "tests", "fs9.exe"), program)
        ready = os.path.join(folder, "ready")
        env = dict(self.wine.env, REDAZO_STAND_IN_READY=windows_path(ready))
        self.simulator = subprocess.Popen(["wine", program], env=env, stdin=subprocess.DEVNULL,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_record(ready, "the stand-in for a running simulator did not start")

    def end(self):
        self.wine.end()
        if self.simulator is not None:
            self.simulator.wait(timeout=WAIT)

    def files(self, folder):
        """The names in <folder>\\Redazo, sorted; None when there is no such folder."""
        redazo = os.path.join(self.path(folder), "Redazo")
        return sorted(os.listdir(redazo)) if os.path.isdir(redazo) else None

    def entry(self):
        return self.wine.reg_values(UNINSTALL_KEY)


def expect_sets_of_settings(machine, folder, numbers=(1, 2)):
    """Sets `numbers` in <folder>\\Redazo hold exactly the controls sections of fs9.cfg."""
    if not numbers:
        return
    controls = controls_sections_text(read(machine.settings))
    check(controls, "the sample's fs9.cfg has no controls sections")
    for number in numbers:
        made = read(os.path.join(machine.path(folder), "Redazo", f"{number}.cfg"))
        check(made == controls, f"{number}.cfg is not the controls sections of fs9.cfg")


def expect_programs_installed(machine, folder):
    """The setup's files in <folder>\\Redazo are the build's, and the program there runs."""
    redazo = os.path.join(machine.path(folder), "Redazo")
    for name in INSTALLED:
        if name != "uninstall.exe":
            check(read(os.path.join(redazo, name)) ==
                  read(os.path.join(setup_files(machine.build), name)),
                  f"{name} in {folder}\\Redazo is not the build's")
    done = machine.wine.run(folder + r"\Redazo\redazo-cli.exe", "--version")
    check(done.returncode == 0 and done.stdout.startswith(b"redazo-cli "),
          f"the installed redazo-cli.exe --version gave {done.returncode}: {done.stdout!r}")


def expect_entry(machine, folder):
    program_folder = folder + r"\Redazo"
    entry = machine.entry()
    check(entry is not None, "no uninstall entry after the setup")
    expected = {
        "DisplayName": "Redazo",
        "DisplayVersion": "1.1",
        "Publisher": "Vaziv",
        "InstallLocation": program_folder,
        "UninstallString": f'"{program_folder}\\uninstall.exe"',
        "QuietUninstallString": f'"{program_folder}\\uninstall.exe" /S',
        "DisplayIcon": program_folder + r"\redazo.exe",
    }
    for name, value in expected.items():
        check(entry.get(name) == value,
              f"the uninstall entry's {name} is {entry.get(name)!r}, expected {value!r}")
    size = int(entry.get("EstimatedSize", "0"), 16)
    check(size > 0, f"the uninstall entry's EstimatedSize is {size} KB")


SET_SHORTCUTS = {1: "Основные настройки управления", 2: "Альтернативные настройки управления"}


def set_shortcut(number):
    """The file name of the Start menu's shortcut of set `number`."""
    return SET_SHORTCUTS.get(number, f"Другие настройки управления — {number}") + ".lnk"


def expect_shortcuts(machine, folder, sets=(1, 2)):
    """The Start menu's Redazo folder holds Redazo's shortcut, README's and one for each of
    `sets`, which starts redazo.exe with the set's number in <folder>\\Redazo, with its
    icon; the desktop holds none of them after a silent setup."""
    program_folder = folder + r"\Redazo"
    program = program_folder + r"\redazo.exe"
    menu = machine.path("C:\\" + "\\".join(START_MENU))
    expected = sorted(["README.lnk", "Redazo.lnk"] + [set_shortcut(n) for n in sets])
    check(os.path.isdir(menu) and sorted(os.listdir(menu)) == expected,
          f"the Start menu's Redazo folder holds "
          f"{sorted(os.listdir(menu)) if os.path.isdir(menu) else 'nothing'}, not {expected}")
    shortcut = read_shortcut(os.path.join(menu, "Redazo.lnk"))
    check(shortcut.get("target") == program and shortcut.get("folder") == program_folder,
          f"the shortcut Redazo is {shortcut}, expected redazo.exe in {program_folder} as "
          "target and working folder")
    readme = read_shortcut(os.path.join(menu, "README.lnk"))
    check(readme.get("target") == program_folder + r"\README.txt",
          f"the shortcut README is {readme}")
    for number in sets:
        shortcut = read_shortcut(os.path.join(menu, set_shortcut(number)))
        expected = {"target": program, "arguments": str(number), "folder": program_folder,
                    "icon": program}
        check({key: shortcut.get(key) for key in expected} == expected,
              f"the shortcut of set {number} is {shortcut}, expected {expected}")
    desktop = machine.path(r"C:\users\Public\Desktop")
    on_desktop = [name for name in ["Redazo.lnk"] + [set_shortcut(n) for n in (1, 2)]
                  if os.path.exists(os.path.join(desktop, name))]
    check(not on_desktop, f"a silent setup made desktop shortcuts: {on_desktop}")


def install_again_uninstall(machine, setup):
    """FS9's 32-bit setup recorded C:\\FS9\\ (trailing backslash); fs9.cfg, no sets. A silent
    setup installs into C:\\FS9\\Redazo and makes sets 1 and 2 of fs9.cfg. A second one
    over it keeps what the pilot has changed since and puts back a damaged program. After
    a switch that replaced the splash picture, the uninstaller takes away the setup's
    files, shortcuts and entry, puts FS9's own splash picture back, and leaves the sets,
    their pictures and the folder."""
    folder = r"C:\FS9"
    simulator = machine.lay_out(folder)
    redazo = os.path.join(simulator, "Redazo")
    splash = os.path.join(simulator, "Uires", "dlgsplash.bmp")
    original_splash = os.path.join(simulator, "Uires", "dlgsplash.original.bmp")
    own_splash = read(splash)
    machine.wine.set_simulator_folder(folder + "\\")

    code = machine.wine.install(setup)
    check(code == 0, f"the setup ended with {code}")
    check(machine.files(folder) == sorted(INSTALLED + ["1.cfg", "2.cfg"]),
          f"C:\\FS9\\Redazo holds {machine.files(folder)}")
    expect_programs_installed(machine, folder)
    expect_sets_of_settings(machine, folder)
    expect_entry(machine, folder)
    expect_shortcuts(machine, folder)

    # The pilot's own set 1, a picture for set 2, and a program that is no longer whole.
    write(os.path.join(redazo, "1.cfg"), PILOTS_SET)
    demo_script(machine.source_dir, "write_bmp", os.path.join(redazo, "2.bmp"),
                "160", "100", "200", "120", "30")
    picture = read(os.path.join(redazo, "2.bmp"))
    write(os.path.join(redazo, "redazo.exe"), b"MZ damaged")
    # A further set saved since: the second setup gives it its shortcut.
    write(os.path.join(redazo, "5.cfg"), PILOTS_SET)
    code = machine.wine.install(setup)
    check(code == 0, f"the second setup ended with {code}")
    expect_shortcuts(machine, folder, sets=(1, 2, 5))
    check(read(os.path.join(redazo, "1.cfg")) == PILOTS_SET,
          "the second setup changed the pilot's set 1")
    check(read(os.path.join(redazo, "2.bmp")) == picture, "the second setup changed 2.bmp")
    expect_sets_of_settings(machine, folder, numbers=(2,))
    expect_programs_installed(machine, folder)

    # A switch to set 2 with the installed program: its picture replaces the splash
    # picture, which is kept as dlgsplash.original.bmp.
    done = machine.wine.run(folder + r"\Redazo\redazo-cli.exe", "apply", "2")
    check(done.returncode == 0, f"redazo-cli.exe apply 2 ended with {done.returncode}: "
                                f"{done.stdout.decode(errors='replace')}"
                                f"{done.stderr.decode(errors='replace')}")
    check(read(splash) == picture and read(original_splash) == own_splash,
          "the switch did not replace the splash picture as the test needs")
    sets = {name: read(os.path.join(redazo, name))
            for name in ("1.cfg", "2.cfg", "2.bmp", "5.cfg")}

    code = machine.wine.uninstall(folder + r"\Redazo")
    check(code == 0, f"the uninstaller ended with {code}")
    # Run with _?=, the uninstaller stays (see setup_program.py).
    check(machine.files(folder) == sorted(list(sets) + ["uninstall.exe"]),
          f"after uninstalling C:\\FS9\\Redazo holds {machine.files(folder)}")
    for name, data in sets.items():
        check(read(os.path.join(redazo, name)) == data, f"uninstalling changed {name}")
    check(read(splash) == own_splash, "dlgsplash.bmp is not FS9's own picture again")
    check(not os.path.exists(original_splash), "dlgsplash.original.bmp is still there")
    check(machine.entry() is None, "the uninstall entry is still there")
    menu = machine.path("C:\\" + "\\".join(START_MENU))
    check(not os.path.exists(menu),
          f"the Start menu's Redazo folder is still there, with {os.listdir(menu)}"
          if os.path.exists(menu) else "")


def folder_case(simulators=(), others=(), values=None, given=None, expected=None):
    """FS9 laid out in each of `simulators` (with fs9.exe) and `others` (without), FS9's
    registry value(s) {view: value}, /D=`given`: a silent setup installs into
    <expected>\\Redazo and nowhere else, or, with `expected` None, installs nothing and
    ends with its code for "no FS9 folder"."""
    def run(machine, setup):
        for folder in simulators:
            machine.lay_out(folder)
        for folder in others:
            machine.lay_out(folder, simulator=False)
        for view, value in (values or {}).items():
            machine.wine.set_simulator_folder(value, view)
        code = machine.wine.install(setup, given)
        for folder in list(simulators) + list(others):
            if folder != expected:
                check(machine.files(folder) is None, f"the setup installed into {folder}")
        if expected is None:
            check(code == EXIT_NO_SIMULATOR_FOLDER,
                  f"the setup ended with {code}, expected {EXIT_NO_SIMULATOR_FOLDER}")
            check(machine.entry() is None, "the setup made an uninstall entry")
            return
        check(code == 0, f"the setup ended with {code}")
        check(machine.files(expected) == sorted(INSTALLED + ["1.cfg", "2.cfg"]),
              f"{expected}\\Redazo holds {machine.files(expected)}")
        check(machine.entry().get("InstallLocation") == expected + r"\Redazo",
              f"the uninstall entry names {machine.entry().get('InstallLocation')}")
    return run


def settings_case(settings=True, sets=None, running=False, expected_made=()):
    """C:\\FS9 as FS9's registry value, fs9.cfg there or not, the pilot's files `sets`
    {name: bytes} in C:\\FS9\\Redazo already, the simulator running or not: a silent
    setup installs, leaves those as they were and makes the sets `expected_made` of
    fs9.cfg, and no other."""
    def run(machine, setup):
        folder = r"C:\FS9"
        simulator = machine.lay_out(folder)
        if not settings:
            os.remove(machine.settings)
        if running:
            machine.run_simulator()
        redazo = os.path.join(simulator, "Redazo")
        os.makedirs(redazo)
        for name, data in (sets or {}).items():
            write(os.path.join(redazo, name), data)
        machine.wine.set_simulator_folder(folder)
        code = machine.wine.install(setup)
        check(code == 0, f"the setup ended with {code}")
        made = [f"{number}.cfg" for number in expected_made]
        check(machine.files(folder) == sorted(INSTALLED + list(sets or {}) + made),
              f"C:\\FS9\\Redazo holds {machine.files(folder)}")
        for name, data in (sets or {}).items():
            check(read(os.path.join(redazo, name)) == data, f"the setup changed {name}")
        expect_sets_of_settings(machine, folder, expected_made)
        check(not os.path.exists(machine.settings.replace("fs9.cfg", "fs9.backup")),
              "the setup made fs9.backup")
        present = [n for n in range(1, 11) if f"{n}.cfg" in machine.files(folder)]
        expect_shortcuts(machine, folder, sets=present)
    return run


def shortcuts_another_folder(machine, setup):
    """A setup into C:\\FS9, whose Redazo folder holds sets 1, 2 and 4, then one into
    another FS9 folder, where sets 1 and 2 are made: the Start menu then holds the shortcuts
    of the second folder's sets alone, the first folder's set 4 among them no more. The
    first folder's uninstaller, the entry no longer its own, leaves them."""
    first, second = r"C:\FS9", r"C:\Games\FS9"
    redazo = os.path.join(machine.lay_out(first), "Redazo")
    os.makedirs(redazo)
    for number in (1, 2, 4):
        write(os.path.join(redazo, f"{number}.cfg"), PILOTS_SET)
    machine.lay_out(second)
    code = machine.wine.install(setup, first)
    check(code == 0, f"the setup into {first} ended with {code}")
    expect_shortcuts(machine, first, sets=(1, 2, 4))
    code = machine.wine.install(setup, second)
    check(code == 0, f"the setup into {second} ended with {code}")
    expect_sets_of_settings(machine, second)
    expect_shortcuts(machine, second, sets=(1, 2))
    code = machine.wine.uninstall(first + r"\Redazo")
    check(code == 0, f"the uninstaller of {first} ended with {code}")
    expect_shortcuts(machine, second, sets=(1, 2))


def pages_language(locale, title):
    """The setup program started by a pilot on a system in the language of `locale` (a
    glibc locale, made for the test, gives Wine its language): its window is titled
    `title`, Russian for Russian and English for any other language."""
    def run(machine, setup):
        for tool in ("Xvfb", "xdotool", "localedef"):
            if shutil.which(tool) is None:
                raise Skip(f"{tool} not installed (scripts/test installs it)")
        name, charset = locale.split(".")
        if not os.path.isfile(os.path.join("/usr/share/i18n/locales", name)):
            raise Skip(f"no sources for the locale {locale} (the package locales holds them; "
                       "scripts/test installs it)")
        locales = os.path.join(os.path.dirname(machine.prefix), "locales")
        os.mkdir(locales)
        made = subprocess.run(["localedef", "-i", name, "-f", charset,
                               os.path.join(locales, locale)], capture_output=True, timeout=60)
        check(made.returncode in (0, 1),  # 1: made, with warnings
              f"localedef could not make {locale}: "
              f"{made.stderr.decode(errors='replace').strip()}")
        machine.lay_out(r"C:\FS9")
        machine.wine.set_simulator_folder(r"C:\FS9")
        display = VirtualDisplay(os.path.join(os.path.dirname(machine.prefix), "xvfb.log"))
        env = dict(machine.wine.env, DISPLAY=display.name, LANG=locale, LOCPATH=locales)
        env.pop("LC_ALL", None)
        process = subprocess.Popen(["wine", setup], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                    "^" + re.escape(title) + "$"], env=env,
                                   capture_output=True, timeout=WAIT)
        except subprocess.TimeoutExpired:
            found = None
        try:
            if found is None or not found.stdout.split():
                shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                       env=env, capture_output=True, text=True, timeout=WAIT)
                titles = [subprocess.run(["xdotool", "getwindowname", window], env=env,
                                         capture_output=True, text=True).stdout.strip()
                          for window in shown.stdout.split()]
                raise Failure(f"no window titled {title!r} within {WAIT:.0f} s; shown: "
                              f"{[t for t in titles if t]}")
        finally:
            machine.wine.end()
            process.wait(timeout=WAIT)
            display.close()
    return run


SCENARIOS = {
    "install-again-uninstall": install_again_uninstall,
    # Where it installs.
    "folder-value-missing": folder_case(simulators=[r"C:\FS9"]),
    "folder-value-without-simulator": folder_case(others=[r"C:\FS9"], values={32: r"C:\FS9"}),
    "folder-value-in-64-bit-view": folder_case(simulators=[r"C:\FS9"], values={64: r"C:\FS9"},
                                               expected=r"C:\FS9"),
    "folder-32-bit-view-first": folder_case(simulators=[r"C:\FS9", r"C:\FS9 copy"],
                                            values={32: r"C:\FS9", 64: r"C:\FS9 copy"},
                                            expected=r"C:\FS9"),
    "folder-value-names-program": folder_case(simulators=[r"C:\FS9"],
                                              values={32: r"C:\FS9\fs9.exe"},
                                              expected=r"C:\FS9"),
    "folder-given": folder_case(simulators=[r"C:\FS9", r"C:\Games\Flight Simulator 9"],
                                values={32: r"C:\FS9"}, given=r"C:\Games\Flight Simulator 9",
                                expected=r"C:\Games\Flight Simulator 9"),
    "folder-given-without-simulator": folder_case(simulators=[r"C:\FS9"],
                                                  others=[r"C:\Games\FS9"],
                                                  values={32: r"C:\FS9"},
                                                  given=r"C:\Games\FS9"),
    # Which sets it makes.
    "sets-without-settings": settings_case(settings=False),
    "sets-one-there": settings_case(sets={"1.cfg": PILOTS_SET, "1.bmp": b"BM picture"},
                                    expected_made=(2,)),
    # redazo-cli refuses to save while the simulator runs: the setup goes on without sets.
    "sets-simulator-running": settings_case(running=True),
    # The sets' shortcuts of a setup into another FS9 folder.
    "shortcuts-another-folder": shortcuts_another_folder,
    # Which language its pages speak.
    "pages-russian": pages_language("ru_RU.UTF-8", "Установка Redazo 1.1"),
    "pages-german-english": pages_language("de_DE.UTF-8", "Redazo 1.1 Setup"),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--scenario")
    parser.add_argument("--windows-build")
    parser.add_argument("--source-dir")
    args = parser.parse_args()
    if args.list:
        print(";".join(SCENARIOS))
        return 0
    if not all((args.scenario, args.windows_build, args.source_dir)):
        parser.error("--scenario, --windows-build and --source-dir are needed")
    if args.scenario not in SCENARIOS:
        parser.error(f"no scenario {args.scenario!r}; they are: {', '.join(SCENARIOS)}")
    if not os.path.isdir(args.windows_build):
        print(f"skipped: no Windows build in {args.windows_build} (scripts/test builds it "
              "before the tests)")
        return SKIP
    missing = [tool for tool in ("wine", "wineserver") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (scripts/test installs them)")
        return SKIP
    stop_signals_raise(LIMIT)
    temp = tempfile.mkdtemp(prefix="redazo-setup-")
    machine = None
    try:
        setup = find_setup(args.windows_build)
        if setup is None:
            print(f"skipped: no Redazo-*-setup.exe in {args.windows_build} (the Windows build "
                  "makes it with makensis: scripts/test installs nsis)")
            return SKIP
        machine = Machine(temp, args.windows_build, args.source_dir)
        SCENARIOS[args.scenario](machine, setup)
    except Skip as reason:
        print(f"skipped: {reason}")
        return SKIP
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED {args.scenario}: {failure}", file=sys.stderr)
        return 1
    finally:
        if machine is not None:
            machine.end()
        shutil.rmtree(temp, ignore_errors=True)
    print(f"passed {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
