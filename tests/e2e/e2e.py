#!/usr/bin/env python3
"""Redazo end to end: the built program in a sample simulator tree, on a virtual X
server, driven with real clicks and keys; one scenario per run.

    e2e.py --list [--windows-build DIR]
    e2e.py --scenario NAME --program redazo --cli redazo-cli --source-dir SRC --shots DIR
           [--windows-build DIR] [--deb FILE]

With --windows-build, the scenario runs redazo.exe of that Windows build under Wine
instead of the Linux program (which, with redazo-cli, still makes the twin switch that
the files are compared with); --list then names the scenarios for Windows. --deb names
the Debian package, whose scenario sets Redazo up with the package's own programs.

Screenshots of every step go to DIR/NAME/NN-step.png, with the program's output and
the X server's log beside them. Exit status: 0 passed, 1 failed (a program missing from
a build included), 77 cannot run here (a tool missing).
"""

import argparse
import os
import re
import shutil
import stat
import subprocess
import sys
import time
import zipfile

# The Windows setup program's driver lies with the packages' tests.
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))

import checks  # noqa: E402
from session import (SKIP, TAB_ORDER, Failure, Session, inner, stop_signals_raise,
                     text_colours)
from setup_program import INSTALLED, Wine  # noqa: E402
from systems import LinuxSystem, WindowsSystem  # noqa: E402

WARNING_NO_SIMULATOR = "0x003"
WARNING_SIMULATOR_RUNNING = "0x009"
WARNING_NOT_STARTED = "0x013"
READY = "^готово$"
ABOUT = r"^Redazo 1\.1 by Vaziv$"
LIMIT = 150  # seconds for a whole scenario; CTest allows a little more


# --- scenario pieces ----------------------------------------------------------------

def with_simulator(tree):
    tree.add_simulator()


def start_past_warning(s):
    """Starts the program in a tree without fs9.exe: the warning comes before the window."""
    s.start()
    s.answer(WARNING_NO_SIMULATOR, "warning 0x003", "Return")
    return s.main_window()


def start_quiet(s):
    s.start()
    main = s.main_window()
    s.expect_no_window(WARNING_NO_SIMULATOR, "warning 0x003")
    return main


def choose(s, main, clicks):
    """Clicks the buttons in turn; after "<" or ">" waits for the caption to change."""
    for button in clicks:
        if button in ("less", "more"):
            before = s.grab(main).region(*inner("another"))
            s.click(main, button)
            s.wait_picture(main, lambda image: image.region(*inner("another")) != before,
                           "a new further-set caption")
            s.shot(f"after-{button}")
        else:
            s.click(main, button)


def end_with_escape(s, main):
    s.press(main, "Escape")
    s.expect_exit(0)


def focused(name):
    """A condition on a window picture: `name` shows its focus colour, no other does."""
    def condition(image):
        for button, (white, yellow) in text_colours(image).items():
            if button == name:
                colour_shown = yellow if name == "quit" else white
                other = white if name == "quit" else yellow
                if colour_shown < 5 or other:
                    return False
            elif white or yellow:
                return False
        return True
    return condition


# --- scenarios ----------------------------------------------------------------------

def switch_ready(number, clicks):
    """No fs9.exe: the switch reports that the simulator is ready; the window stays."""
    def run(s):
        before = s.tree.snapshot()
        main = start_past_warning(s)
        s.shot("window")
        choose(s, main, clicks)
        s.answer(READY, "ready box", "Return")
        s.shot("after-switch")
        checks.expect_switched(s, before, number)
        s.expect_running()
        end_with_escape(s, main)
    return run


def switch_launch(number, clicks):
    """fs9.exe present: the switch starts it and the program ends with 0."""
    def run(s):
        with_simulator(s.tree)
        started_as_expected = s.stand_in_simulator()
        before = s.tree.snapshot()
        main = start_quiet(s)
        s.shot("window")
        choose(s, main, clicks)
        s.expect_exit(0)
        s.shot("after-switch")
        started_as_expected()
        checks.expect_switched(s, before, number, arrange=with_simulator)
    return run


def launch_fails(s):
    """fs9.exe present but no wine on PATH to start it: after the switch, warning 0x013
    says that the set is in force and the simulator did not start; once it is closed, the
    program ends with 0 as after a start."""
    with_simulator(s.tree)
    s.program_env["PATH"] = s.bin  # which holds no wine
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.shot("window")
    choose(s, main, ["secondary"])
    s.wait_window(WARNING_NOT_STARTED, "warning 0x013")
    s.shot("warning")
    s.expect_running()
    s.answer(WARNING_NOT_STARTED, "warning 0x013", "Return")
    s.expect_exit(0)
    s.shot("ended")
    checks.expect_switched(s, before, 2, arrange=with_simulator)


def launch_ends_with_failure(s):
    """fs9.exe present, but the Wine that starts it ends at once with 1, as Debian's wine64
    does without wine32: the window leaves the screen once Wine runs, then warning 0x013
    tells the command, how it ended and Wine's last lines behind its details button; once
    it is closed, the program ends with 0 as after a start. The set stays in force."""
    with_simulator(s.tree)
    wine = os.path.join(s.bin, "wine")
    with open(wine, "w") as out:
        out.write("#!/bin/sh\n"
                  "echo 'it looks like wine32 is missing, you should install it.' >&2\n"
                  "echo 'Application could not be started, or no application associated "
                  "with the specified file.'\n"
                  "exit 1\n")
    os.chmod(wine, 0o755)
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.shot("window")
    choose(s, main, ["secondary"])
    box = s.wait_window(WARNING_NOT_STARTED, "warning 0x013")
    if main in s.visible("^Redazo$"):
        raise Failure("the main window is still on the screen beside warning 0x013")
    s.shot("warning")
    # The details button comes after OK.
    s.press(box, "Tab", "space")
    s.shot("details")
    s.expect_running()
    s.press(box, "Escape")
    s.wait_gone(box, WARNING_NOT_STARTED, "warning 0x013")
    s.expect_exit(0)
    s.shot("ended")
    s.output.flush()
    log = open(os.path.join(s.shots, "program.log"), "rb").read().decode("utf-8", "replace")
    for words in (f"{wine}: ended with exit status 1",
                  "it looks like wine32 is missing, you should install it.\n"
                  "Application could not be started"):
        if words not in log:
            raise Failure(f"the program's standard error lacks {words!r}:\n{log}")
    checks.expect_switched(s, before, 2, arrange=with_simulator)


def missing_settings(s):
    """No fs9.cfg: after the warning about fs9.exe, error 0x002, and the program ends."""
    os.remove(s.tree.settings)
    s.start()
    s.wait_window(WARNING_NO_SIMULATOR, "warning 0x003")
    s.expect_no_window("0x002", "error 0x002 before the warning")
    s.answer(WARNING_NO_SIMULATOR, "warning 0x003", "Return")
    s.answer("0x002", "error 0x002", "Return")
    s.expect_exit(0)
    s.shot("ended")
    if os.path.exists(s.tree.settings) or os.path.exists(s.tree.backup):
        raise Failure("the program made fs9.cfg or fs9.backup although it had none")


def read_only_settings(s):
    """fs9.cfg without write bits: error 0x007, the file as it was, the window stays."""
    with_simulator(s.tree)
    os.chmod(s.tree.settings, 0o444)
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.click(main, "primary")
    s.answer("0x007", "error 0x007", "Return")
    s.shot("after-error")
    checks.expect_unchanged(s.tree, before, "a refused switch")
    if stat.S_IMODE(os.stat(s.tree.settings).st_mode) != 0o444:
        raise Failure("fs9.cfg lost its read-only mode")
    s.expect_running()
    if main not in s.visible("^Redazo$"):
        raise Failure("the main window went away after the error")
    end_with_escape(s, main)


def simulator_running(s):
    """The simulator already runs in the tree's prefix: a click on a set only warns
    (0x009), as the simulator would write over the switch when it closes. Nothing is
    written, no second simulator is started, and the window stays until Esc."""
    with_simulator(s.tree)
    started = s.stand_in_simulator()
    s.running_simulator()
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.shot("window")
    s.click(main, "secondary")
    s.answer(WARNING_SIMULATOR_RUNNING, "warning 0x009", "Return")
    s.shot("after-warning")
    checks.expect_unchanged(s.tree, before, "a switch while the simulator runs")
    if os.path.exists(s.tree.backup):
        raise Failure("the program made fs9.backup while the simulator runs")
    started(False)
    s.expect_running()
    if main not in s.visible("^Redazo$"):
        raise Failure("the main window went away after the warning")
    end_with_escape(s, main)
    started(False)


def backup_refused_no(s):
    """fs9.backup is a folder: question 0x004; No (the default) cancels the switch."""
    with_simulator(s.tree)
    os.mkdir(s.tree.backup)
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.click(main, "primary")
    s.answer("0x004", "question 0x004", "Return")
    s.answer("0x007", "error 0x007", "Return")
    checks.expect_unchanged(s.tree, before, "a cancelled switch")
    if not os.path.isdir(s.tree.backup):
        raise Failure("the folder fs9.backup was replaced")
    end_with_escape(s, main)


def backup_refused_yes(s):
    """fs9.backup is a folder: question 0x004; Yes switches without the backup."""
    def arrange(tree):
        os.mkdir(tree.backup)
    arrange(s.tree)
    before = s.tree.snapshot()
    main = start_past_warning(s)
    s.click(main, "primary")
    # From "Нет", the preselected answer, back to "Да" (the details button comes after "Нет").
    s.answer("0x004", "question 0x004", "shift+Tab", "space")
    s.answer(READY, "ready box", "Return")
    checks.expect_switched(s, before, 1, without_backup=True, arrange=arrange)
    if not os.path.isdir(s.tree.backup):
        raise Failure("the folder fs9.backup was replaced")
    end_with_escape(s, main)


def escape(s):
    """Esc ends the program at once, with 0, and touches no file."""
    with_simulator(s.tree)
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.shot("window")
    end_with_escape(s, main)
    checks.expect_unchanged(s.tree, before, "Esc")
    if os.path.exists(s.tree.backup):
        raise Failure("Esc made a backup")


def quit_button(s):
    """A click on the exit button ends the program with 0."""
    with_simulator(s.tree)
    before = s.tree.snapshot()
    main = start_quiet(s)
    s.click(main, "quit")
    s.expect_exit(0)
    checks.expect_unchanged(s.tree, before, "the exit button")


def about_box(s):
    """F1 shows the about box; Esc or Enter closes it and the window looks as before."""
    with_simulator(s.tree)
    main = start_quiet(s)
    first = s.wait_picture(main, focused("primary"), "the first focus on set 1")
    s.shot("window")
    for key in ("Escape", "Return"):
        s.press(main, "F1")
        s.answer(ABOUT, f"about box closed with {key}", key)
        s.expect_running()
        s.wait_picture(main, lambda image: image.rows == first.rows,
                       f"the window as before the about box ({key})",
                       explain=lambda image: f"it differs at {image.differences(first)} "
                                             "(left, top, width, height)")
        s.shot(f"after-about-{key}")
    end_with_escape(s, main)


def tab_walk(s):
    """Tab walks the six buttons and around; Shift+Tab walks back. Focus colours follow."""
    with_simulator(s.tree)
    main = start_quiet(s)
    s.wait_picture(main, focused("primary"), "the first focus on set 1")
    s.shot("focus-primary", main)
    order = TAB_ORDER[1:] + TAB_ORDER[:1]
    for button in order:
        s.press(main, "Tab")
        s.wait_picture(main, focused(button), f"the focus on {button} after Tab")
        s.shot(f"tab-{button}", main)
    for button in ("quit", "more"):
        s.press(main, "shift+Tab")
        s.wait_picture(main, focused(button), f"the focus on {button} after Shift+Tab")
        s.shot(f"shift-tab-{button}", main)
    end_with_escape(s, main)


def refused_step(s):
    """">" goes from set 3 to 4; from 4 it is refused, as 5.cfg is missing. The button
    then applies set 4: had the step gone on to 5, error 0x008 would come instead."""
    before = s.tree.snapshot()
    main = start_past_warning(s)
    choose(s, main, ["more"])
    s.click(main, "more")
    s.click(main, "another")
    s.answer(READY, "ready box", "Return")
    s.shot("after-switch")
    s.expect_no_window("0x008", "error 0x008")
    checks.expect_switched(s, before, 4)
    end_with_escape(s, main)


def menu_save(s):
    """The alternative button's menu by the right mouse button, its first item by the
    keyboard: 2.cfg exists, so question 0x00C; Yes saves fs9.cfg's controls into it."""
    main = start_past_warning(s)
    settings = open(s.tree.settings, "rb").read()
    s.right_click(main, "secondary")
    s.shot("menu")
    s.menu_keys("Down", "Return")
    # From "Нет", the preselected answer, back to "Да" (the details button comes after "Нет").
    s.answer("0x00C", "question 0x00C", "shift+Tab", "space")
    s.answer(READY, "saved box", "Return")
    checks.expect_saved(s, 2)
    if open(s.tree.settings, "rb").read() != settings:
        raise Failure("saving a set changed fs9.cfg")
    s.expect_running()
    end_with_escape(s, main)


def menu_check(s):
    """A set with a section of a device fs9.cfg does not know: its check warns (0x00E)."""
    with open(s.tree.set_file(2), "ab") as out:
        out.write(b"[JOYSTICK_UNPLUGGED]\r\nAXIS_X=1\r\n")
    before = s.tree.snapshot()
    main = start_past_warning(s)
    s.right_click(main, "secondary")
    s.menu_keys("Down", "Down", "Return")
    s.answer("0x00E", "warning 0x00E", "Return")
    checks.expect_unchanged(s.tree, before, "a check")
    s.expect_running()
    end_with_escape(s, main)


def menu_restore(s):
    """A switch, then the exit button's first item: fs9.cfg is again as it was before the
    switch, byte for byte, and the program goes on."""
    before = s.tree.snapshot()
    main = start_past_warning(s)
    s.click(main, "primary")
    s.answer(READY, "ready box", "Return")
    s.right_click(main, "quit")
    s.shot("menu")
    s.menu_keys("Down", "Return")
    s.answer(READY, "restored box", "Return")
    if open(s.tree.settings, "rb").read() != before["settings"]:
        raise Failure("fs9.cfg is not the settings file as it was before the switch")
    s.expect_running()
    end_with_escape(s, main)


# --- a set from the desktop's menu: `redazo N` -----------------------------------------

SCREEN = (1024, 768)  # the virtual X server's screen (session.VirtualDisplay)


def box_alone(s, title, what, *keys):
    """A box of the program started with a set: it shows with no main window, centred on
    the screen, and (on Linux: Wine without a window manager does not give the focus
    reliably) holding the keyboard focus. Screenshots it and answers it with keys."""
    box = s.wait_window(title, what)
    s.expect_no_window("^Redazo$", f"main window beside the {what}")
    placement = s.placement(box)
    if placement is None:
        raise Failure(f"the {what} went before it was answered")
    left, top, width, height = placement
    centre = (left + width // 2, top + height // 2)
    # Without a window manager Qt still leaves room for the frame it would draw (10 pixels
    # left, 40 above): a box within that of the centre is centred.
    if any(abs(got - screen // 2) > 48 for got, screen in zip(centre, SCREEN)):
        s.shot(re.sub(r"\W+", "-", what) + "-off-centre")
        raise Failure(f"the {what} is centred at {centre}, not on the screen's centre")
    if s.system.name == "linux":
        deadline = time.monotonic() + 5
        while s.focus() != box:
            if time.monotonic() > deadline:
                raise Failure(f"the {what} does not hold the keyboard focus ({s.focus()} has it)")
            time.sleep(0.05)
    s.answer(title, what, *keys)


def expect_exit_without_window(s, code):
    """Waits for the program to end with `code`, failing as soon as its main window shows."""
    deadline = time.monotonic() + 20
    while s.process.poll() is None:
        if s.visible("^Redazo$"):
            s.shot("main-window")
            raise Failure("the main window showed")
        if time.monotonic() > deadline:
            break
        time.sleep(0.05)
    s.expect_exit(code)


def menu_set_launch(s):
    """`redazo 2`, as the desktop's menu entry or a Start-menu shortcut starts it: set 2 in
    force, the simulator started, exit 0, and no window or box on the way."""
    with_simulator(s.tree)
    started = s.stand_in_simulator()
    before = s.tree.snapshot()
    s.start("2")
    expect_exit_without_window(s, 0)
    s.shot("ended")
    started()
    checks.expect_switched(s, before, 2, arrange=with_simulator)


def menu_set_ready(s):
    """`redazo 2` without fs9.exe: warning 0x003 at the start, then "готово", one after
    the other on their own; set 2 in force and exit 0 once the last is closed."""
    before = s.tree.snapshot()
    s.start("2")
    box_alone(s, WARNING_NO_SIMULATOR, "warning 0x003", "Return")
    box_alone(s, READY, "ready box", "Return")
    expect_exit_without_window(s, 0)
    checks.expect_switched(s, before, 2)


def menu_set_missing(s):
    """`redazo 7` with no 7.cfg: error 0x00F as a check tells it, nothing written, no
    simulator started, exit 1."""
    with_simulator(s.tree)
    started = s.stand_in_simulator()
    before = s.tree.snapshot()
    s.start("7")
    box_alone(s, "0x00F", "error 0x00F", "Return")
    expect_exit_without_window(s, 1)
    checks.expect_unchanged(s.tree, before, "a set that is not there")
    if os.path.exists(s.tree.backup):
        raise Failure("the program made fs9.backup for a set that is not there")
    started(False)


def menu_bad_argument(s):
    """`redazo 02`: error 0x017, nothing written, exit 2."""
    with_simulator(s.tree)
    before = s.tree.snapshot()
    s.start("02")
    box_alone(s, "0x017", "error 0x017", "Return")
    expect_exit_without_window(s, 2)
    checks.expect_unchanged(s.tree, before, "an argument that is no set number")


def package_switch(s):
    """The Windows package unpacked into a fresh FS9 folder, as its README tells the
    pilot: one Redazo folder with the programs, the font licence and README.txt; the
    switch to set 2 from there."""
    for name in ("redazo.exe", "redazo-cli.exe"):
        os.remove(os.path.join(s.tree.program_dir, name))
    with zipfile.ZipFile(s.system.package()) as package:
        names = sorted(name for name in package.namelist() if not name.endswith("/"))
        expected = ["Redazo/DejaVuSans-Bold.LICENSE.txt", "Redazo/README.txt",
                    "Redazo/redazo-cli.exe", "Redazo/redazo.exe"]
        if names != expected:
            raise Failure(f"the package holds {names}, expected {expected}")
        readme = package.read("Redazo/README.txt")
        if not readme.startswith(b"\xef\xbb\xbf") or readme.count(b"\n") != readme.count(b"\r\n"):
            raise Failure("README.txt is not UTF-8 with a byte order mark and CRLF line ends")
        with open(os.path.join(s.source_dir, "window/resources/DejaVuSans-Bold.LICENSE"),
                  "rb") as source:
            licence = source.read().replace(b"\n", b"\r\n")
        if package.read("Redazo/DejaVuSans-Bold.LICENSE.txt") != licence:
            raise Failure("DejaVuSans-Bold.LICENSE.txt is not the font's licence with CRLF line "
                          "ends")
        package.extractall(s.tree.simulator_dir)
    switch_ready(2, ["secondary"])(s)


def setup_switch(s):
    """The setup program into a FS9 folder that already holds sets and a picture (from the
    zip, say), found through FS9's registry value: it leaves those as they were, and the
    switch to set 2 runs from the folder it installed into."""
    tree = s.tree
    for name in ("redazo.exe", "redazo-cli.exe"):
        os.remove(os.path.join(tree.program_dir, name))
    tree.add_simulator()
    sets = {name: open(os.path.join(tree.program_dir, name), "rb").read()
            for name in os.listdir(tree.program_dir)}
    wine = Wine(tree.prefix, s.system.environment(s))
    wine.set_simulator_folder(r"C:\FS9")
    code = wine.install(s.system.setup())
    if code != 0:
        raise Failure(f"the setup program ended with {code}")
    installed = sorted(os.listdir(tree.program_dir))
    if installed != sorted(INSTALLED + list(sets)):
        raise Failure(f"after the setup, C:\\FS9\\Redazo holds {installed}")
    for name, data in sets.items():
        if open(os.path.join(tree.program_dir, name), "rb").read() != data:
            raise Failure(f"the setup program changed {name}")
    switch_launch(2, ["secondary"])(s)


def debian_package_switch(s):
    """The Debian package unpacked as it installs: its redazo-setup replaces the copies of
    the programs in the tree's Redazo folder by links to the package's, keeps the sets and
    adds the menu entry; Redazo started through the link as the entry starts it switches
    to set 2 and starts the simulator. Through a link to /usr/lib/redazo it would take
    that folder for its own and end at once, as 1.cfg is not there."""
    if not os.path.isfile(s.deb):
        raise Failure(f"no Debian package {s.deb}: cmake --build --preset dev makes it")
    root = os.path.join(s.temp, "package root")
    subprocess.run(["dpkg-deb", "-x", s.deb, root], check=True, timeout=60)
    home = os.path.join(s.temp, "home")
    os.makedirs(home)
    env = dict(s.env, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
    env.pop("WINEPREFIX", None)
    before_sets = {n: open(s.tree.set_file(n), "rb").read() for n in (1, 2, 3, 4)}
    setup = subprocess.run([os.path.join(root, "usr/bin/redazo-setup"), s.tree.simulator_dir],
                           env=env, capture_output=True, text=True, timeout=60)
    with open(os.path.join(s.shots, "redazo-setup.txt"), "w") as out:
        out.write(setup.stdout + setup.stderr)
    if setup.returncode != 0:
        raise Failure(f"redazo-setup: exit {setup.returncode}\n{setup.stdout}{setup.stderr}")
    for name in ("redazo", "redazo-cli"):
        link = os.path.join(s.tree.program_dir, name)
        target = os.path.join(root, "usr/lib/redazo", name)
        if not os.path.islink(link) or os.readlink(link) != target:
            raise Failure(f"{link} is not a link to the package's {target}")
    if any(open(s.tree.set_file(n), "rb").read() != text for n, text in before_sets.items()):
        raise Failure("redazo-setup changed a control set")
    applications = os.path.join(home, "data", "applications")
    entries = os.listdir(applications)
    entry = open(os.path.join(applications, entries[0])).read() if len(entries) == 1 else ""
    program = os.path.join(s.tree.program_dir, "redazo")
    if f'\nExec="{program}"\n' not in entry:
        raise Failure(f"the menu entries {entries} do not start {program}:\n{entry}")
    switch_launch(2, ["secondary"])(s)


SCENARIOS = {
    "switch-set1-ready": switch_ready(1, ["primary"]),
    "switch-set2-ready": switch_ready(2, ["secondary"]),
    "switch-set4-ready": switch_ready(4, ["more", "less", "more", "another"]),
    "switch-set1-launch": switch_launch(1, ["primary"]),
    "switch-set2-launch": switch_launch(2, ["secondary"]),
    "switch-set4-launch": switch_launch(4, ["more", "another"]),
    "missing-settings": missing_settings,
    "read-only-settings": read_only_settings,
    "simulator-running": simulator_running,
    "backup-refused-no": backup_refused_no,
    "backup-refused-yes": backup_refused_yes,
    "escape": escape,
    "quit-button": quit_button,
    "about-box": about_box,
    "tab-walk": tab_walk,
    "refused-step": refused_step,
    "menu-save-set2": menu_save,
    "menu-check": menu_check,
    "menu-restore": menu_restore,
    "set-argument-launch": menu_set_launch,
    "set-argument-ready": menu_set_ready,
    "set-argument-missing": menu_set_missing,
    "set-argument-bad": menu_bad_argument,
}
# The Debian package, and starting the simulator through Wine, are Linux's own.
LINUX_SCENARIOS = dict(SCENARIOS, **{"debian-package-switch-set2": debian_package_switch,
                                     "launch-fails": launch_fails,
                                     "launch-ends-with-failure": launch_ends_with_failure})
WINDOWS_SCENARIOS = dict(SCENARIOS, **{"package-switch-set2": package_switch,
                                        "setup-switch-set2": setup_switch})
# The scenarios that are skipped while the Windows build has no setup program.
SETUP_SCENARIOS = {"setup-switch-set2"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--scenario")
    parser.add_argument("--program")
    parser.add_argument("--cli")
    parser.add_argument("--windows-build")
    parser.add_argument("--source-dir")
    parser.add_argument("--shots")
    parser.add_argument("--deb")
    args = parser.parse_args()
    scenarios = WINDOWS_SCENARIOS if args.windows_build else LINUX_SCENARIOS
    if args.list:
        print(";".join(scenarios))
        return 0
    if not all((args.scenario, args.program, args.cli, args.source_dir, args.shots)):
        parser.error("--scenario, --program, --cli, --source-dir and --shots are needed")
    if args.scenario not in scenarios:
        parser.error(f"no scenario {args.scenario!r}; they are: {', '.join(scenarios)}")
    if args.scenario == "debian-package-switch-set2" and not args.deb:
        print("skipped: this build makes no Debian package (dpkg-dev is missing)")
        return SKIP

    system = LinuxSystem(args.program, args.cli)
    if args.windows_build and not os.path.isdir(args.windows_build):
        print(f"skipped: no Windows build in {args.windows_build} (scripts/test builds it "
              "before the tests)")
        return SKIP
    if args.windows_build:
        system = WindowsSystem(args.windows_build, system)
    missing = [tool for tool in system.tools if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (scripts/test installs them)")
        return SKIP
    if args.scenario in SETUP_SCENARIOS and system.setup() is None:
        print(f"skipped: no Redazo-*-setup.exe in {args.windows_build} (the Windows build "
              "makes it with makensis: scripts/test installs nsis)")
        return SKIP
    absent = system.missing()
    if absent:
        print(f"FAILED {args.scenario}: not built: {', '.join(absent)} (scripts/test builds "
              "both systems)", file=sys.stderr)
        return 1
    stop_signals_raise(LIMIT)
    session = None
    try:
        session = Session(args.scenario, system, args.source_dir, args.shots)
        session.deb = args.deb
        scenarios[args.scenario](session)
    except Failure as failure:
        print(f"FAILED {args.scenario}: {failure}", file=sys.stderr)
        if session is not None:
            print(f"screenshots and logs: {session.shots}", file=sys.stderr)
        return 1
    finally:
        if session is not None:
            session.close()
    print(f"passed {args.scenario}; screenshots in {session.shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
