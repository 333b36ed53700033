#!/usr/bin/env python3
"""scripts/install and its menu entry, in a temporary home with sample Wine prefixes.

    desktop_entry.py --scenario NAME --source-dir SRC --build-dir BUILD

The script takes the programs already built in BUILD, and sets them up as the Debian
package's redazo-setup sets a pilot's up (it runs that from the source tree, with
--from-build). Each entry is checked with
desktop-file-validate and read back as freedesktop.org's Desktop Entry rules say (string
escapes, then the quoting of the Exec key, then its field codes); the command it names
is run with `redazo-cli where` in place of `redazo` beside it, which tells the program
folder and the Wine prefix that the program takes; the commands of its actions are run
as they are, each switching to its set. Exit status: 0 passed, 1 failed,
77 cannot be checked with this build.
"""

import argparse
import filecmp
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ENTRY_NAME = re.compile(r"^redazo-[a-z0-9]+(-[a-z0-9]+)*-[0-9a-f]{8}\.desktop$")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- reading a desktop entry by freedesktop.org's rules ------------------------------

STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
# Characters that an argument of Exec may hold only inside double quotes.
RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")


def unescape_string(value):
    out = []
    i = 0
    while i < len(value):
        if value[i] == "\\":
            check(i + 1 < len(value) and value[i + 1] in STRING_ESCAPES,
                  f"bad escape in the value {value!r}")
            out.append(STRING_ESCAPES[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def read_groups(path):
    """The groups of a desktop entry, [Desktop Entry] first, each as its keys with their
    values as written."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    check(lines[0] == "[Desktop Entry]", f"{path} does not begin with [Desktop Entry]")
    groups = {}
    keys = None
    for line in lines:
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            check(line.endswith("]") and line[1:-1] not in groups, f"{path}: group {line}")
            keys = groups.setdefault(line[1:-1], {})
            continue
        key, _, value = line.partition("=")
        check(key not in keys, f"{path} holds {key} twice")
        keys[key] = value
    return groups


def read_entry(path):
    """The keys of the group [Desktop Entry], their values as written."""
    return read_groups(path)["Desktop Entry"]


def split_exec(raw):
    """The arguments of an Exec value as written in the file: string escapes first, then
    arguments apart at spaces, quoted ones in double quotes where \\ escapes ", `, $ and \\;
    then field codes, of which only %% (a percent sign) may be there."""
    command = unescape_string(raw)
    arguments = []
    i = 0
    while i < len(command):
        if command[i] == " ":
            i += 1
            continue
        argument = []
        if command[i] == '"':
            i += 1
            while True:
                check(i < len(command), f"a quote is not closed in {raw!r}")
                c = command[i]
                if c == "\\":
                    check(i + 1 < len(command) and command[i + 1] in '"`$\\',
                          f"a backslash escapes nothing it may in {raw!r}")
                    argument.append(command[i + 1])
                    i += 2
                elif c == '"':
                    i += 1
                    break
                else:
                    check(c != "`" and c != "$", f"{c} unescaped in quotes in {raw!r}")
                    argument.append(c)
                    i += 1
            check(i == len(command) or command[i] == " ", f"text after a quote in {raw!r}")
        else:
            while i < len(command) and command[i] != " ":
                check(command[i] not in RESERVED, f"{command[i]!r} unquoted in {raw!r}")
                argument.append(command[i])
                i += 1
        text = "".join(argument)
        check(not re.search(r"%[^%]", text.replace("%%", "")),
              f"a field code in the argument {text!r}")
        arguments.append(text.replace("%%", "%"))
    return arguments


# --- a temporary home with sample prefixes ---------------------------------------------

REGISTRY = """WINE REGISTRY Version 2
;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000

#arch=win32

[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000
"AppData"="C:\\\\users\\\\pilot\\\\AppData\\\\Roaming"
"""


def environment_of(left_out, given, changes):
    """This process's environment less the variables `left_out`, with those `given`, then
    `changes`: a value of None takes the variable away."""
    env = {k: v for k, v in os.environ.items() if k not in left_out}
    env.update(given)
    for key, value in changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def make_prefix(prefix):
    os.makedirs(os.path.join(prefix, "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9"))
    with open(os.path.join(prefix, "user.reg"), "w") as f:
        f.write(REGISTRY)
    return prefix


class Home:
    def __init__(self, root, source, build):
        self.root = root
        self.source = source
        self.build = build
        self.home = os.path.join(root, "home")
        self.data = os.path.join(root, "data home")
        os.makedirs(self.home)
        make_prefix(os.path.join(self.home, ".wine"))

    def environment(self, **changes):
        return environment_of(("WINEPREFIX",), dict(HOME=self.home, XDG_DATA_HOME=self.data,
                                                    REDAZO_BUILD_DIR=self.build), changes)

    def install(self, *arguments, status=0, cwd=None, **changes):
        run = subprocess.run([os.path.join(self.source, "scripts/install"), *arguments],
                             cwd=cwd or self.root, env=self.environment(**changes),
                             capture_output=True, text=True, timeout=120)
        check(run.returncode == status,
              f"scripts/install {' '.join(arguments)}: exit {run.returncode}, not {status}\n"
              f"{run.stdout}{run.stderr}")
        return run.stdout + run.stderr

    def entries(self, data=None):
        folder = os.path.join(data or self.data, "applications")
        if not os.path.isdir(folder):
            return []
        return sorted(n for n in os.listdir(folder) if n.startswith("redazo-"))

    def icons(self, data=None):
        return [os.path.join(data or self.data, f"icons/hicolor/{n}x{n}/apps/redazo.png")
                for n in ICON_SIZES]


def entry_name_hash(folder):
    return hashlib.sha256(folder.encode()).hexdigest()[:8]


def where(exec_arguments, home):
    """Runs the entry's command with redazo-cli where in place of redazo, as a menu
    starts it: no WINEPREFIX, elsewhere as its working folder."""
    program = exec_arguments[-1]
    check(os.path.basename(program) == "redazo", f"the entry starts {program}")
    command = exec_arguments[:-1] + [os.path.join(os.path.dirname(program), "redazo-cli"),
                                      "where"]
    env = home.environment(WINEPREFIX=None, XDG_DATA_HOME=None, REDAZO_BUILD_DIR=None)
    run = subprocess.run(command, cwd="/", env=env, capture_output=True, text=True,
                         timeout=60)
    check(run.returncode == 0, f"{command}: exit {run.returncode}\n{run.stdout}{run.stderr}")
    lines = {}
    for line in run.stdout.splitlines():
        key, _, value = line.partition(":")
        lines[key] = value.strip()
    return lines


def names(value, folder):
    """Whether a line of `where` names `folder`, maybe followed by how it was chosen."""
    return value is not None and (value == folder or value.startswith(folder + " "))


ACTION_NAMES = {1: ("Primary controls", "Основные настройки управления"),
                2: ("Alternative controls", "Альтернативные настройки управления")}


def action_names(number):
    """The English and Russian names of the action of set `number`."""
    return ACTION_NAMES.get(number, (f"Other controls — {number}",
                                     f"Другие настройки управления — {number}"))


def check_entry(home, folder, expected_exec, sets=()):
    """The folder's entry: its name, validity, keys, command and an action for each of the
    `sets`, which starts the command with the set's number. Returns the entry's command and
    its actions' commands by set, each as its arguments."""
    name = [n for n in home.entries() if n.endswith(f"-{entry_name_hash(folder)}.desktop")]
    check(len(name) == 1, f"no single entry for {folder}: {home.entries()}")
    check(ENTRY_NAME.match(name[0]), f"the entry's file name {name[0]!r}")
    path = os.path.join(home.data, "applications", name[0])
    run = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    check(run.returncode == 0 and not run.stdout.strip(),
          f"desktop-file-validate {path}:\n{run.stdout}{run.stderr}")
    groups = read_groups(path)
    keys = groups["Desktop Entry"]
    program = os.path.join(folder, "Redazo/redazo")
    expected = {
        "Type": "Application",
        "Name": f"Redazo ({os.path.basename(folder)})",
        "Name[ru]": f"Redazo ({os.path.basename(folder)})",
        "GenericName": "Controls switcher",
        "GenericName[ru]": "Переключатель настроек управления",
        "Comment": f"Switch the controls of the simulator in {folder}",
        "Comment[ru]": f"Переключение настроек управления симулятора в {folder}",
        "Icon": "redazo",
        "Categories": "Game;Simulation;",
        "Terminal": "false",
        "TryExec": program,
    }
    if sets:
        expected["Actions"] = "".join(f"set{n};" for n in sets)
    check("Actions" in keys or not sets, f"{name[0]} has no actions")
    for key, value in expected.items():
        check(key in keys and unescape_string(keys[key]) == value,
              f"{name[0]}: {key}={keys.get(key)!r}, not {value!r}")
    arguments = split_exec(keys["Exec"])
    check(arguments == expected_exec + [program],
          f"{name[0]}: Exec={keys['Exec']!r} reads as {arguments}")
    check(os.access(program, os.X_OK), f"{program} is not installed")
    check(sorted(groups) == sorted(["Desktop Entry"] + [f"Desktop Action set{n}" for n in sets]),
          f"{name[0]} holds the groups {list(groups)}, not actions for the sets {list(sets)}")
    actions = {}
    for number in sets:
        action = groups[f"Desktop Action set{number}"]
        english, russian = action_names(number)
        check({k: unescape_string(v) for k, v in action.items() if k != "Exec"} ==
              {"Name": english, "Name[ru]": russian, "Icon": "redazo"},
              f"{name[0]}: the action of set {number} is {action}")
        actions[number] = split_exec(action["Exec"])
        check(actions[number] == arguments + [str(number)],
              f"{name[0]}: the action of set {number} starts {actions[number]}, not the "
              f"entry's command and {number}")
    return arguments, actions


# --- scenarios -------------------------------------------------------------------------

def folders(root, home):
    """A: the default prefix, named relative to where the script starts. B: a launcher's
    prefix whose path has every character the Exec quoting must escape, and whose simulator
    folder is linked into drive_c from another disk; same name as A. C: a folder in no
    prefix, with a name of Cyrillic letters, quotes and field-code look-alikes."""
    a = os.path.join(home.home, ".wine/drive_c/Program Files/FS9 Test")
    os.makedirs(a)
    b_prefix = make_prefix(os.path.join(root, 'Steam "lib" $HOME \\ 50% `x`', "pfx"))
    b_real = os.path.join(root, "other disk", "FS9 Test")
    os.makedirs(b_real)
    b = os.path.join(b_prefix, "drive_c", "FS9 Test")
    os.symlink(b_real, b)
    c = os.path.join(root, "Диск", "Флайт 'b' %f ~ #1; a&b (c) * ? < > |")
    os.makedirs(c)
    c_prefix = make_prefix(os.path.join(root, "another pfx"))
    return a, b, b_prefix, c, c_prefix


def scenario_entries(home):
    a, b, _, c, c_prefix = folders(home.root, home)
    applications = os.path.join(home.data, "applications")
    foreign = [os.path.join(applications, "other.desktop"),
               os.path.join(home.data, "icons/hicolor/48x48/apps/other.png")]
    for path in foreign:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "w").close()

    home.install("Program Files/FS9 Test", cwd=os.path.join(home.home, ".wine/drive_c"))
    home.install(b)
    home.install(c, WINEPREFIX=c_prefix)
    check(len(home.entries()) == 3, f"three entries: {home.entries()}")

    # A: the program in ~/.wine; B: the program as named inside its prefix (Redazo finds
    # the prefix along that path, and works in the folder as the path names it); C: no
    # prefix around it, so the entry hands on the WINEPREFIX of the install.
    got = where(check_entry(home, a, [])[0], home)
    check(names(got.get("prefix"), os.path.join(home.home, ".wine")), f"A runs in {got}")
    check(got.get("program-dir") == os.path.join(a, "Redazo"), f"A runs {got}")
    got = where(check_entry(home, b, [])[0], home)
    check(got.get("program-dir") == os.path.join(b, "Redazo"), f"B runs {got}")
    got = where(check_entry(home, c, ["env", f"WINEPREFIX={c_prefix}"])[0], home)
    check(names(got.get("prefix"), c_prefix), f"C runs in {got}")
    check(got.get("program-dir") == os.path.join(c, "Redazo"), f"C runs {got}")

    for size, icon in zip(ICON_SIZES, home.icons()):
        with open(icon, "rb") as f, \
                open(os.path.join(home.source, f"window/resources/redazo-{size}.png"), "rb") as g:
            check(f.read() == g.read(), f"{icon} is not the committed redazo-{size}.png")

    # Installing again replaces the entry; removing takes away what install added (the
    # copies of the programs too), the control sets stay.
    with open(os.path.join(a, "Redazo/1.cfg"), "w") as f:
        f.write("[JOYSTICK_MAIN]\n")
    home.install(a)
    check(len(home.entries()) == 3, f"installed twice, still three: {home.entries()}")
    out = home.install("--remove", a)
    check(out.count("Removed the copy") == 2 and "your control sets are kept" in out,
          f"--remove says what it takes away and what it leaves:\n{out}")
    check(len(home.entries()) == 2, f"A's entry is gone: {home.entries()}")
    check(all(os.path.exists(i) for i in home.icons()), "the icon stays for B and C")
    check(os.listdir(os.path.join(a, "Redazo")) == ["1.cfg"],
          f"--remove left {os.listdir(os.path.join(a, 'Redazo'))}")
    home.install("--remove", b)
    home.install("--remove", c)
    check(not os.path.exists(os.path.join(c, "Redazo")), "C's empty Redazo folder stays")
    check(home.entries() == [], f"all entries are gone: {home.entries()}")
    check(not any(os.path.exists(i) for i in home.icons()), "the icon is gone")
    check(all(os.path.exists(p) for p in foreign), "other programs' entries and icons stay")
    out = home.install("--remove", a)
    check("no Redazo menu entry" in out, f"removing twice:\n{out}")

    # Without XDG_DATA_HOME, or with a relative one, the entry goes to ~/.local/share.
    default = os.path.join(home.home, ".local/share")
    for value in (None, "", "relative/data"):
        home.install(a, XDG_DATA_HOME=value)
        check(len(home.entries(default)) == 1, f"XDG_DATA_HOME={value!r}: {home.entries(default)}")
        check(all(os.path.exists(i) for i in home.icons(default)), "the icon is installed")
        home.install("--remove", a, XDG_DATA_HOME=value)
        check(home.entries(default) == [], f"XDG_DATA_HOME={value!r}: removed")
    check(home.entries() == [], "nothing went to XDG_DATA_HOME meanwhile")


def scenario_refusals(home):
    """Bad calls: a usage line or a reason, and nothing installed; through sudo, refused
    as the package's redazo-setup refuses."""
    empty_build = os.path.join(home.root, "empty build")
    os.makedirs(empty_build)
    with_break = os.path.join(home.root, "FS9\nTest")
    os.makedirs(with_break)
    cases = [
        ((), {}, 1, "Name the simulator folder"),
        (("--remove",), {}, 2, "usage: redazo-setup"),
        (("a", "b"), {}, 2, "usage: redazo-setup"),
        (("--verbose",), {}, 2, "unknown option '--verbose'"),
        (("--help",), {}, 0, "usage: redazo-setup"),
        ((os.path.join(home.root, "missing"),), {}, 1, "no such folder"),
        ((with_break,), {}, 1, "control character"),
        ((home.root,), {"REDAZO_BUILD_DIR": empty_build}, 1, "is not there: build it first"),
    ]
    if os.geteuid() == 0:
        cases.append(((home.root,), {"SUDO_USER": "pilot"}, 1, "not through sudo"))
    for arguments, changes, status, message in cases:
        out = home.install(*arguments, status=status, **changes)
        check(message in out, f"scripts/install {arguments}: {out}")
    check(home.entries() == [], f"no entry: {home.entries()}")
    for folder in (with_break, home.root):
        check(not os.path.exists(os.path.join(folder, "Redazo")), "something was installed")


def scenario_sets(home):
    """A build installed gets the sets a pilot gets: sets 1 and 2, missing, are saved from
    fs9.cfg; --remove takes the copies of the programs away and leaves the sets."""
    prefix = os.path.join(home.home, ".wine")
    os.makedirs(os.path.join(prefix, "dosdevices"))
    os.symlink("../drive_c", os.path.join(prefix, "dosdevices/c:"))
    appdata = os.path.join(prefix, "drive_c/users/pilot/AppData/Roaming")
    with open(os.path.join(home.source, "scripts/demo/fs9.cfg"), "rb") as f:
        settings = f.read().replace(b"\n", b"\r\n")
    with open(os.path.join(appdata, "Microsoft/FS9/fs9.cfg"), "wb") as f:
        f.write(settings)
    folder = os.path.join(prefix, "drive_c/FS9")
    os.makedirs(folder)
    target = os.path.join(folder, "Redazo")

    out = home.install(folder)
    check("as set 1 was missing" in out and "as set 2 was missing" in out, out)
    for name, built in (("redazo", "window/redazo"), ("redazo-cli", "cli/redazo-cli")):
        check(f"Copied {target}/{name} from {home.build}/{built}\n" in out, out)
        path = os.path.join(target, name)
        check(not os.path.islink(path) and os.access(path, os.X_OK) and
              filecmp.cmp(path, os.path.join(home.build, built), shallow=False),
              f"{path} is no copy of the build's {built}")
    for number in (1, 2):
        with open(os.path.join(target, f"{number}.cfg"), "rb") as f:
            headers = [line for line in f.read().decode().splitlines() if line.startswith("[")]
        check(headers and all(h.startswith(("[JOYSTICK", "[KEYBOARD", "[CONTROLS"))
                              for h in headers), f"set {number} holds {headers}")

    out = home.install("--remove", folder)
    check(out.count("Removed the copy") == 2, out)
    check(sorted(os.listdir(target)) == ["1.cfg", "2.cfg"], f"left: {os.listdir(target)}")


def scenario_prefix_by_location(home):
    """The entry of a folder in a launcher's prefix starts Redazo in that prefix, with no
    WINEPREFIX set."""
    _, b, b_prefix, _, _ = folders(home.root, home)
    home.install(b)
    got = where(check_entry(home, b, [])[0], home)
    if got.get("prefix") == os.path.join(home.home, ".wine") and set(got) == {
            "prefix", "program-dir", "simulator-dir", "settings-dir", "fs9.exe", "fs9.cfg",
            "fs9.backup", "splash"}:
        # This redazo-cli neither names how it chose the prefix nor takes it from its own
        # location: it predates that rule.
        print("redazo-cli takes its prefix from WINEPREFIX or ~/.wine only: not checked")
        return SKIP
    check(names(got.get("prefix"), b_prefix), f"B runs in {got}")
    return 0


def scenario_actions(home):
    """The entry's actions: one for each set in the folder's Redazo folder, none for a set
    that is not there. The folder lies in no prefix, so the command sets WINEPREFIX, and
    the simulator is started by the Wine --wine names. Each action, run as the menu runs
    it, switches to its set and starts the simulator, with no window and no box (it would
    wait for its answer until the run's time is up); set up again after a set was added
    and one taken away, the entry's actions follow."""
    prefix = make_prefix(os.path.join(home.root, "pfx"))
    os.makedirs(os.path.join(prefix, "dosdevices"))
    os.symlink("../drive_c", os.path.join(prefix, "dosdevices/c:"))
    settings = os.path.join(prefix, "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg")
    with open(os.path.join(home.source, "scripts/demo/fs9.cfg"), "rb") as f:
        original = f.read().replace(b"\n", b"\r\n")
    folder = os.path.join(home.root, "FS9 «Меню»")
    target = os.path.join(folder, "Redazo")
    os.makedirs(target)
    with open(os.path.join(folder, "fs9.exe"), "wb") as f:
        f.write(b"MZ stand-in for the simulator\n")

    def lay_set(number):
        with open(os.path.join(target, f"{number}.cfg"), "wb") as f:
            f.write(f"[KEYBOARD_MAIN]\r\nA=SET_{number}\r\n".encode())
    for number in (1, 2, 5):
        lay_set(number)
    record = os.path.join(home.root, "wine-call")
    wine = os.path.join(home.root, "bin", "wine")
    os.makedirs(os.path.dirname(wine))
    with open(wine, "w") as f:
        f.write("#!/bin/sh\n"
                f"{{ printf '%s\\n' \"$@\"; printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\"; }}"
                f" >'{record}.part' && exec mv '{record}.part' '{record}'\n")
    os.chmod(wine, 0o755)
    entry_command = ["env", f"WINEPREFIX={prefix}", f"WINE={wine}"]

    out = home.install(folder, "--wine", wine, WINEPREFIX=prefix)
    check(f"sets 1, 2, 5, those in {target} now" in out, f"the actions are not told:\n{out}")
    _, actions = check_entry(home, folder, entry_command, sets=(1, 2, 5))
    env = home.environment(WINEPREFIX=None, XDG_DATA_HOME=None, REDAZO_BUILD_DIR=None,
                           QT_QPA_PLATFORM="offscreen")
    for number, command in actions.items():
        with open(settings, "wb") as f:
            f.write(original)
        if os.path.exists(record):
            os.remove(record)
        try:
            run = subprocess.run(command, cwd="/", env=env, capture_output=True, text=True,
                                 timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure(f"the action of set {number} did not end: a box waits, maybe")
        check(run.returncode == 0,
              f"the action of set {number}: exit {run.returncode}\n{run.stdout}{run.stderr}")
        with open(settings, "rb") as f:
            switched = f.read()
        check(f"\r\nA=SET_{number}\r\n".encode() in switched,
              f"the action of set {number} left fs9.cfg without its key A=SET_{number}")
        for _ in range(200):
            if os.path.exists(record):
                break
            time.sleep(0.05)
        check(os.path.exists(record), f"the action of set {number} started no simulator")
        with open(record) as f:
            call = f.read().splitlines()
        check(call == [os.path.join(folder, "fs9.exe"), f"WINEPREFIX={prefix}"],
              f"the action of set {number} started the simulator as {call}")

    # A set added and one taken away: the next setup brings the actions up to date.
    lay_set(7)
    os.remove(os.path.join(target, "5.cfg"))
    out = home.install(folder, "--wine", wine, WINEPREFIX=prefix)
    check(f"sets 1, 2, 7, those in {target} now" in out, f"the actions are not told:\n{out}")
    check_entry(home, folder, entry_command, sets=(1, 2, 7))


SCENARIOS = {
    "entries": scenario_entries,
    "actions": scenario_actions,
    "refusals": scenario_refusals,
    "sets": scenario_sets,
    "prefix_by_location": scenario_prefix_by_location,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--source-dir")
    parser.add_argument("--build-dir")
    args = parser.parse_args()
    if args.list:
        print(";".join(SCENARIOS))
        return 0
    if not shutil.which("desktop-file-validate"):
        print("desktop-file-validate is missing: install desktop-file-utils (scripts/test does)")
        return 1
    with tempfile.TemporaryDirectory(prefix="redazo-install-") as scratch:
        root = os.path.join(scratch, "wide open")
        os.makedirs(root)
        home = Home(root, os.path.abspath(args.source_dir), os.path.abspath(args.build_dir))
        try:
            return SCENARIOS[args.scenario](home) or 0
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1


if __name__ == "__main__":
    sys.exit(main())
