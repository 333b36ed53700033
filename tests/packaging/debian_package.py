#!/usr/bin/env python3
"""The Debian package and redazo-setup, in a temporary home with Wine prefixes laid out
by hand.

    debian_package.py --scenario NAME --source-dir SRC --version VERSION (--deb FILE | --root DIR)

With --deb the package is unpacked (dpkg-deb -x) into a temporary folder and its
programs run from there, as they would from /; with --root they are taken from a package
installed under DIR (.ci/run installs it for real and names /). The scenario `contents`
needs --deb. VERSION is the project's. Exit status: 0 passed, 1 failed.
"""

import argparse
import gzip
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time

from desktop_entry import (Failure, check, check_entry, entry_name_hash, environment_of,
                           read_entry, split_exec)

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
VIEW_64 = "Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0"
VIEW_32 = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0"
CONTROLS = re.compile(r"^\[(JOYSTICK|KEYBOARD|CONTROLS)[^\]]*\]$")


# --- the world of one case: a home, its prefixes, the package's programs -------------

def registry_text(text):
    """A key name or value as Wine writes it: each backslash doubled."""
    return text.replace("\\", "\\\\")


class World:
    def __init__(self, root, source, package_root):
        self.root = root
        self.source = source
        self.package_root = package_root
        self.home = os.path.join(root, "home")
        self.data = os.path.join(root, "data home")
        os.makedirs(self.home)

    @property
    def setup_program(self):
        return os.path.join(self.package_root, "usr/bin/redazo-setup")

    def program(self, name):
        return os.path.join(self.package_root, "usr/lib/redazo", name)

    def prefix(self, path, settings=True, arch="win64"):
        """A prefix as wineboot leaves it, of kind `arch`, with FS9's fs9.cfg (CRLF, as FS9
        writes it) unless `settings` is False."""
        appdata = os.path.join(path, "drive_c/users/pilot/AppData/Roaming")
        os.makedirs(os.path.join(appdata, "Microsoft/FS9"))
        os.makedirs(os.path.join(path, "dosdevices"))
        os.symlink("../drive_c", os.path.join(path, "dosdevices/c:"))
        with open(os.path.join(path, "user.reg"), "w") as f:
            f.write("WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n"
                    f"#arch={arch}\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\"
                    "Explorer\\\\Shell Folders] 1700000000\n"
                    "\"AppData\"=\"C:\\\\users\\\\pilot\\\\AppData\\\\Roaming\"\n")
        if settings:
            self.settings_file(path, open(os.path.join(self.source, "scripts/demo/fs9.cfg"),
                                          "rb").read().replace(b"\n", b"\r\n"))
        return path

    @staticmethod
    def settings_file(prefix, content):
        path = os.path.join(prefix, "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg")
        with open(path, "wb") as f:
            f.write(content)
        return path

    @staticmethod
    def simulator(prefix, below, name="fs9.exe", content=b"MZ"):
        folder = os.path.join(prefix, "drive_c", below)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
        return folder

    @staticmethod
    def record(prefix, values, arch="win64"):
        """system.reg of a prefix of kind `arch` with the value "EXE Path" of each (key,
        value)."""
        text = f"WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch={arch}\n"
        for key, value in values:
            text += (f"\n[{registry_text(key)}] 1700000000\n"
                     f"\"EXE Path\"=\"{registry_text(value)}\"\n")
        with open(os.path.join(prefix, "system.reg"), "w") as f:
            f.write(text)

    def environment(self, **changes):
        return environment_of(("WINEPREFIX", "WINE", "SUDO_USER", "REDAZO_BUILD_DIR"),
                              dict(HOME=self.home, XDG_DATA_HOME=self.data), changes)

    def setup(self, *arguments, status=0, **changes):
        run = subprocess.run([self.setup_program, *arguments], cwd=self.root,
                             env=self.environment(**changes), capture_output=True, text=True,
                             timeout=120)
        out = run.stdout + run.stderr
        check(run.returncode == status,
              f"redazo-setup {' '.join(arguments)}: exit {run.returncode}, not {status}\n{out}")
        return out

    def entries(self):
        folder = os.path.join(self.data, "applications")
        return sorted(n for n in os.listdir(folder) if n.startswith("redazo-")) \
            if os.path.isdir(folder) else []

    def entry(self, folder):
        """The arguments of the Exec key of `folder`'s entry, checked as a menu reads it."""
        names = [n for n in self.entries() if n.endswith(f"-{entry_name_hash(folder)}.desktop")]
        check(len(names) == 1, f"no single entry for {folder}: {self.entries()}")
        path = os.path.join(self.data, "applications", names[0])
        run = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
        check(run.returncode == 0 and not run.stdout.strip(),
              f"desktop-file-validate {path}:\n{run.stdout}{run.stderr}")
        keys = read_entry(path)
        check(keys.get("Icon") == "redazo", f"{path}: Icon={keys.get('Icon')}")
        return split_exec(keys["Exec"])

    def where(self, folder, environment=()):
        """redazo-cli where, started through the link in `folder`/Redazo as the menu's
        entry starts the window: from elsewhere, with the entry's environment."""
        program = os.path.join(folder, "Redazo/redazo-cli")
        env = self.environment(**dict(variable.split("=", 1) for variable in environment))
        run = subprocess.run([program, "where"], cwd="/", env=env, capture_output=True,
                             text=True, timeout=60)
        check(run.returncode == 0, f"{program} where: exit {run.returncode}\n{run.stderr}")
        return dict(line.split(": ", 1) for line in run.stdout.splitlines() if ": " in line)


def sets(folder):
    """The control sets in `folder`/Redazo by name, with their bytes."""
    target = os.path.join(folder, "Redazo")
    return {n: open(os.path.join(target, n), "rb").read()
            for n in sorted(os.listdir(target)) if re.fullmatch(r"\d+\.cfg", n)}


def check_links(world, folder):
    for name in ("redazo", "redazo-cli"):
        link = os.path.join(folder, "Redazo", name)
        check(os.path.islink(link), f"{link} is no symbolic link")
        check(os.readlink(link) == world.program(name),
              f"{link} -> {os.readlink(link)}, not {world.program(name)}")


def check_set_up(world, folder, prefix, exec_environment=()):
    """The links, the entry that starts the window through its link, and the folder and
    prefix the programs take there."""
    check_links(world, folder)
    arguments = world.entry(folder)
    program = os.path.join(folder, "Redazo/redazo")
    expected = (["env", *exec_environment] if exec_environment else []) + [program]
    check(arguments == expected, f"the entry runs {arguments}, not {expected}")
    got = world.where(folder, exec_environment)
    check(got.get("program-dir") == os.path.join(folder, "Redazo"), f"where says {got}")
    check(got.get("prefix") == prefix, f"where says {got}, not the prefix {prefix}")


def check_saved(folder, numbers):
    """Sets `numbers` hold the controls sections of fs9.cfg, and nothing else."""
    saved = sets(folder)
    for number in numbers:
        text = saved.get(f"{number}.cfg")
        check(text is not None, f"set {number} was not saved: {sorted(saved)}")
        headers = [line for line in text.decode().splitlines() if line.startswith("[")]
        check(headers and all(CONTROLS.match(h) for h in headers),
              f"{number}.cfg holds the sections {headers}")


# --- scenarios --------------------------------------------------------------------------

def scenario_contents(world, args):
    """The package's files, their owners and modes, its fields and the files' contents."""
    deb = args.deb
    fields = {}
    for field in ("Package", "Version", "Architecture", "Depends", "Recommends", "Section",
                  "Maintainer", "Description", "Installed-Size"):
        fields[field] = subprocess.run(["dpkg-deb", "-f", deb, field], capture_output=True,
                                       text=True, check=True).stdout.strip()
    architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                  text=True, check=True).stdout.strip()
    expected_fields = {"Package": "redazo", "Version": args.version,
                       "Architecture": architecture, "Section": "utils"}
    for field, value in expected_fields.items():
        check(fields[field] == value, f"{field}: {fields[field]!r}, not {value!r}")
    check(os.path.basename(deb) == f"redazo_{args.version}_{architecture}.deb",
          f"the package's file name {os.path.basename(deb)}")
    depends = [d.split()[0] for d in fields["Depends"].split(", ")]
    for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
        check(library in depends, f"Depends lacks {library}: {fields['Depends']}")
    # FS9 is a 32-bit program: Debian's amd64 Wine runs it only with wine32 (of i386).
    recommends = [r.split()[0] for r in fields["Recommends"].split(", ")]
    check("wine" in recommends and "wine32" in recommends, f"Recommends: {fields['Recommends']}")
    check(fields["Maintainer"] and fields["Description"] and fields["Installed-Size"].isdigit(),
          f"fields: {fields}")

    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                             check=True).stdout.splitlines()
    files = {}
    for line in listing:
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        check(owner == "root/root", f"{path} is owned by {owner}")
        if mode.startswith("d"):
            check(mode == "drwxr-xr-x", f"{path}: {mode}")
        else:
            files[path[1:]] = mode
    executable, plain = "-rwxr-xr-x", "-rw-r--r--"
    expected = {
        "/usr/lib/redazo/redazo": executable,
        "/usr/lib/redazo/redazo-cli": executable,
        "/usr/bin/redazo-setup": executable,
        "/usr/share/redazo/desktop.sh": plain,
        "/usr/share/man/man1/redazo-cli.1.gz": plain,
        "/usr/share/man/man1/redazo-setup.1.gz": plain,
        "/usr/share/doc/redazo/copyright": plain,
        "/usr/share/doc/redazo/changelog.gz": plain,
        "/usr/share/lintian/overrides/redazo": plain,
    }
    for size in ICON_SIZES:
        expected[f"/usr/share/icons/hicolor/{size}x{size}/apps/redazo.png"] = plain
    check(files == expected, f"the package holds {files}\nexpected {expected}")

    root = world.package_root
    source = world.source

    def read(path):
        with open(os.path.join(root, path.lstrip("/")), "rb") as f:
            return f.read()

    def same(packaged, original):
        with open(os.path.join(source, original), "rb") as f:
            check(read(packaged) == f.read(), f"{packaged} is not {original}")

    same("/usr/bin/redazo-setup", "packaging/linux/redazo-setup")
    same("/usr/share/redazo/desktop.sh", "packaging/linux/desktop.sh")
    for size in ICON_SIZES:
        same(f"/usr/share/icons/hicolor/{size}x{size}/apps/redazo.png",
             f"window/resources/redazo-{size}.png")

    version = subprocess.run([world.program("redazo-cli"), "--version"], capture_output=True,
                             text=True, timeout=30)
    check(version.stdout == f"redazo-cli {args.version}\n", f"--version: {version.stdout!r}")
    if shutil.which("readelf"):
        for name in ("redazo", "redazo-cli"):
            sections = subprocess.run(["readelf", "-S", "-W", world.program(name)],
                                      capture_output=True, text=True, check=True).stdout
            check(".debug_" not in sections and ".symtab" not in sections,
                  f"{name} is not stripped")

    changelog = gzip.decompress(read("/usr/share/doc/redazo/changelog.gz")).decode()
    check(changelog.startswith(f"redazo ({args.version}) "),
          f"the changelog begins {changelog.splitlines()[0]!r}")

    # The copyright file in Debian's format: Redazo's paragraph, then the font's with
    # its licence exactly as the font's licence file gives it.
    copyright_text = read("/usr/share/doc/redazo/copyright").decode()
    paragraphs = copyright_text.split("\n\n")
    check(paragraphs[0].startswith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
        "the copyright file is not in Debian's machine-readable format")
    licence = open(os.path.join(source, "window/resources/DejaVuSans-Bold.LICENSE")).read()
    font = licence.split("\nFiles: *\n", 1)[1].split("\n\n", 1)[0]
    check(any(p.startswith("Files: window/resources/DejaVuSans-Bold.ttf\n") and
              p.rstrip("\n").endswith("\n" + font.rstrip("\n")) for p in paragraphs),
          "the copyright file lacks the font's paragraph with its licence")
    check("License: bitstream-vera\n" in font, "the font's licence is not named")
    for paragraph in paragraphs[1:]:
        check(paragraph.startswith("Files: ") and "\nCopyright: " in paragraph and
              "\nLicense: " in paragraph, f"a paragraph without Files, Copyright, License:\n"
                                          f"{paragraph}")

    # The manual pages: groff finds no fault, and they name every command and option
    # that the programs' own help names.
    help_text = subprocess.run([world.program("redazo-cli"), "--help"], capture_output=True,
                               text=True, check=True).stdout
    commands = re.findall(r"^  ([a-z]+)(?: N)?  ", help_text.split("Commands:")[1].split(
        "Options:")[0], re.MULTILINE)
    options = re.findall(r"(--[a-z-]+)", help_text.split("Options:")[1])
    setup_usage = subprocess.run([world.setup_program, "--help"], capture_output=True,
                                 text=True, check=True).stdout
    pages = {"redazo-cli": commands + options,
             "redazo-setup": re.findall(r"(--[a-z-]+)", setup_usage)}
    check("locate" in commands, f"--help names the commands {commands}")
    for page, words in pages.items():
        path = os.path.join(root, f"usr/share/man/man1/{page}.1.gz")
        text = gzip.decompress(read(f"/usr/share/man/man1/{page}.1.gz")).decode()
        check(f"Redazo {args.version}" in text and "@" not in text,
              f"{page}.1: the version is not filled in")
        if shutil.which("man"):
            shown = subprocess.run(["man", "--warnings", "-l", path],
                                   capture_output=True, text=True,
                                   env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
            check(shown.returncode == 0 and not shown.stderr,
                  f"man {page}.1: {shown.stderr}")
            text = re.sub(r".\x08", "", shown.stdout).replace("\u2010", "-")
        for word in words:
            check(word in text, f"{page}.1 does not name {word}")


def scenario_found_in_registry(world, args):
    """Without a folder named: the one FS9's setup recorded, in either view of the
    registry, over another fs9.exe on drive_c; set up with its sets saved. A 32-bit prefix
    laid out by hand (win32: no Wow6432Node, Program Files) is found as a 64-bit one is."""
    cases = [
        ("32-bit view", VIEW_64, "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9\\",
         "win64"),
        ("the key itself", VIEW_32, "C:\\Program Files\\Microsoft Games\\Flight Simulator 9",
         "win64"),
        ("a 32-bit prefix", VIEW_32, "C:\\Program Files\\Microsoft Games\\Flight Simulator 9",
         "win32"),
    ]
    for n, (what, key, value, arch) in enumerate(cases):
        world = World(os.path.join(world.root, f"case {n}"), world.source, world.package_root)
        prefix = world.prefix(os.path.join(world.home, ".wine"), arch=arch)
        folder = world.simulator(prefix, value[3:].rstrip("\\").replace("\\", "/"))
        world.simulator(prefix, "Copy of FS9")
        world.record(prefix, [(key, value)], arch)
        out = world.setup()
        check(f"Found the simulator folder: {folder}\n" in out, f"{what}:\n{out}")
        check_set_up(world, folder, prefix)
        got = world.where(folder)
        check(got.get("prefix-arch") == arch, f"{what}: where says {got}")
        # What where says of the start, setup says too (here, with the Wine on PATH).
        problem = got.get("start-problem")
        note = "Note: FS9 will not start from Redazo as things are: "
        check(f"{note}{problem}\n" in out if problem else note not in out,
              f"{what}: where says {got}; setup:\n{out}")
        check_saved(folder, (1, 2))
        check(not os.path.exists(os.path.join(prefix, "drive_c/Copy of FS9/Redazo")),
              f"{what}: the other folder was set up")


def scenario_found_on_drive_c(world, args):
    """No folder recorded: the one folder of drive_c holding fs9.exe; with two the pilot
    is to name one, with none the folder, and nothing is made."""
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    first = world.simulator(prefix, "Games/Flight Simulator 9", "FS9.EXE")
    out = world.setup()
    check(f"Found the simulator folder: {first}\n" in out, out)
    check_set_up(world, first, prefix)

    second = world.simulator(prefix, "Program Files/FS9")
    out = world.setup(status=2)
    check("Several simulator folders were found:\n" f"  {first}\n  {second}\n" in out, out)
    check(not os.path.exists(os.path.join(second, "Redazo")), "the second folder was set up")

    other = world.prefix(os.path.join(world.root, "empty prefix"))
    before = world.entries()
    out = world.setup("--prefix", other, status=1)
    check("no simulator folder found" in out and "Name the simulator folder" in out, out)
    check(world.entries() == before, f"an entry was added: {world.entries()}")


def scenario_sets(world, args):
    """The sets there are kept; missing sets 1 and 2 are saved from fs9.cfg and it says so;
    a run again changes nothing; where they cannot be saved it says why."""
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    folder = world.simulator(prefix, "FS9")
    out = world.setup(folder)
    check("as set 1 was missing" in out and "as set 2 was missing" in out, out)
    check("Sets 1 and 2 are the same for now" in out, out)
    check_saved(folder, (1, 2))
    check(sets(folder)["1.cfg"] == sets(folder)["2.cfg"], "sets 1 and 2 differ")

    # Again, after the pilot changed set 2 and added set 3: nothing is saved or replaced.
    target = os.path.join(folder, "Redazo")
    for name, text in (("2.cfg", b"[JOYSTICK_MAIN]\r\nAXIS_X=1\r\n"), ("3.cfg", b"three")):
        with open(os.path.join(target, name), "wb") as f:
            f.write(text)
    before = sets(folder)
    entry = world.entries()
    out = world.setup(folder)
    check(out.count("Kept the link") == 2 and "Saved" not in out, out)
    check("Renewed the menu entry" in out, out)
    check("Kept the control sets in " + target + ": 1.cfg 2.cfg 3.cfg" in out, out)
    check(sets(folder) == before, "a run again changed the sets")
    check(world.entries() == entry, f"entries after a run again: {world.entries()}")
    check_set_up(world, folder, prefix)

    # One set there, the programs copied in as scripts/install does: set 2 is saved, set
    # 1 kept, the copies replaced by links.
    folder = world.simulator(prefix, "FS9 second")
    target = os.path.join(folder, "Redazo")
    os.makedirs(target)
    with open(os.path.join(target, "1.cfg"), "wb") as f:
        f.write(b"[KEYBOARD_MAIN]\r\nA=NONE\r\n")
    for name in ("redazo", "redazo-cli"):
        shutil.copy(world.program(name), os.path.join(target, name))
    out = world.setup(folder)
    check("as set 1 was missing" not in out and "as set 2 was missing" in out, out)
    check(out.count("Replaced the program file") == 2, out)
    check(sets(folder)["1.cfg"] == b"[KEYBOARD_MAIN]\r\nA=NONE\r\n", "set 1 was changed")
    check_saved(folder, (2,))
    check_set_up(world, folder, prefix)

    # fs9.cfg missing, or without controls sections: set up all the same, the reason told.
    cases = [(None, "Start FS9 once and close it"),
             (b"[MAIN]\r\nUser Objects=Airplane\r\n", "has no controls sections")]
    for n, (settings, reason) in enumerate(cases):
        other = world.prefix(os.path.join(world.root, f"prefix {n}"), settings=False)
        if settings is not None:
            world.settings_file(other, settings)
        folder = world.simulator(other, "FS9")
        out = world.setup(folder)
        check("could not be saved" in out and reason in out, out)
        check(sets(folder) == {}, f"sets were made: {sets(folder)}")
        check_set_up(world, folder, other)


def scenario_options(world, args):
    """--wine and --prefix go into the entry; bad calls change nothing."""
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    folder = world.simulator(prefix, "FS9")
    wine = os.path.join(world.root, "runners/wine 9/bin/wine")
    os.makedirs(os.path.dirname(wine))
    call = os.path.join(world.root, "wine call")
    with open(wine, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >'{call}'\n")
    os.chmod(wine, 0o755)
    out = world.setup(folder, "--wine", wine)
    check(f"It starts the simulator with the Wine {wine}." in out, out)
    check_set_up(world, folder, prefix, [f"WINE={wine}"])

    # The entry's action of set 2, run as the menu runs it, through the link to the
    # package's program: it switches to set 2 and starts the simulator with that Wine,
    # with no window or box (one would wait for its answer until the run's time is up).
    _, actions = check_entry(world, folder, ["env", f"WINE={wine}"], sets=(1, 2))
    with open(os.path.join(folder, "Redazo/2.cfg"), "wb") as f:
        f.write(b"[KEYBOARD_MAIN]\r\nA=SET_2\r\n")
    env = world.environment(QT_QPA_PLATFORM="offscreen")
    try:
        run = subprocess.run(actions[2], cwd="/", env=env, capture_output=True, text=True,
                             timeout=60)
    except subprocess.TimeoutExpired:
        raise Failure("the action of set 2 did not end: a box waits, maybe")
    check(run.returncode == 0, f"the action of set 2: exit {run.returncode}\n{run.stderr}")
    settings = os.path.join(prefix, "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg")
    check(b"\r\nA=SET_2\r\n" in open(settings, "rb").read(),
          "the action of set 2 left fs9.cfg without its key A=SET_2")
    for _ in range(200):
        if os.path.exists(call):
            break
        time.sleep(0.05)
    check(os.path.exists(call) and open(call).read() == os.path.join(folder, "fs9.exe") + "\n",
          "the action of set 2 did not start the simulator with the Wine --wine named")
    world.setup(folder)
    check_set_up(world, folder, prefix)

    # A folder in no prefix: the prefix named is the one its programs are to use.
    outside = os.path.join(world.root, "Disk", "FS9")
    os.makedirs(outside)
    other = world.prefix(os.path.join(world.root, "Games", "pfx"))
    world.setup(outside, f"--prefix={other}")
    check_set_up(world, outside, other, [f"WINEPREFIX={other}"])
    check_saved(outside, (1, 2))

    missing = os.path.join(world.root, "missing")
    bad = [
        (("--wine", os.path.join(world.root, "no wine"), folder), 1, "--wine names no program"),
        ((missing,), 1, "no such folder"),
        ((folder, "--prefix", missing), 1, "--prefix names no folder"),
        ((folder, folder), 2, "unexpected argument"),
        (("--remove",), 2, "--remove needs the simulator folder"),
        (("--remove", folder, "--wine", wine), 2, "--remove takes no --prefix or --wine"),
        (("--wine",), 2, "option --wine needs a value"),
        (("--verbose",), 2, "unknown option '--verbose'"),
    ]
    entries = world.entries()
    for arguments, status, message in bad:
        out = world.setup(*arguments, status=status)
        check(message in out, f"redazo-setup {arguments}: {out}")
        if status == 2:
            check("usage: redazo-setup" in out, f"redazo-setup {arguments}: {out}")
    check(world.entries() == entries, f"entries changed: {world.entries()}")
    check(not os.path.exists(missing), "a missing folder was made")


def pe_header(machine):
    """The headers of a Windows program built for `machine` (0x014C i386, 0x8664 x86-64), as
    far as a reader of its machine looks."""
    header = bytearray(0x80)
    header[0:2] = b"MZ"
    header[0x3C] = 0x40
    header[0x40:0x46] = b"PE\0\0" + machine.to_bytes(2, "little")
    return bytes(header)


def runner(root, name, with_32bit_part):
    """A Wine runner laid out as the launchers' are, with or without a 32-bit ntdll.dll;
    its bin/wine."""
    folder = os.path.join(root, "runners", name)
    files = {"lib64/wine/x86_64-windows/ntdll.dll": pe_header(0x8664),
             "lib/wine/i386-windows/" + ("ntdll.dll" if with_32bit_part else "zlib1.dll"):
                 pe_header(0x014C),
             "bin/wine": b"#!/bin/sh\n"}
    for path, content in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "wb") as f:
            f.write(content)
    os.chmod(os.path.join(folder, "bin/wine"), 0o755)
    return os.path.join(folder, "bin/wine")


def scenario_wine_without_32bit_part(world, args):
    """FS9 is a 32-bit program: setting up for a Wine without a 32-bit part says that FS9
    will not start, with the mend; with a Wine that has one it says nothing of it. On
    Debian's Wine without wine32 (as our machines have it) the mend is Debian's."""
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    folder = world.simulator(prefix, "FS9", content=pe_header(0x014C))
    note = "Note: FS9 will not start from Redazo as things are: "
    without = runner(world.root, "wine64 only", False)
    out = world.setup(folder, "--wine", without)
    check(f"{note}{without} has no 32-bit part, which fs9.exe (i386) needs; use a Wine that "
          "has one: another runner in the launcher, or one that WINE names\n" in out, out)
    check_set_up(world, folder, prefix, [f"WINE={without}"])

    out = world.setup(folder, "--wine", runner(world.root, "both parts", True))
    check(note not in out, out)

    debian = "/usr/bin/wine"
    if os.path.exists("/usr/lib/wine/wine64") and not os.path.exists("/usr/lib/wine/wine") \
            and shutil.which("wine") == debian:
        out = world.setup(folder)
        check(f"{note}{debian} has no 32-bit part (Debian's wine32), which fs9.exe (i386) "
              "needs; add it: sudo dpkg --add-architecture i386 && sudo apt update && sudo apt "
              "install wine32:i386\n" in out, out)
    else:
        print("wine_without_32bit_part: no Debian Wine without wine32 on PATH; that part "
              "passed over")


def scenario_remove(world, args):
    """--remove takes the entry and the links away, keeps the sets, and the folder only
    when they are all it holds; again, it says there is nothing to take away."""
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    folder = world.simulator(prefix, "FS9")
    empty = world.prefix(os.path.join(world.root, "no settings"), settings=False)
    bare = world.simulator(empty, "FS9")
    world.setup(folder)
    world.setup(bare)
    kept = sets(folder)
    check(len(world.entries()) == 2, f"two entries: {world.entries()}")

    out = world.setup("--remove", folder)
    check("Removed the menu entry" in out and out.count("Removed the link") == 2, out)
    check(sets(folder) == kept, "--remove changed the sets")
    for name in ("redazo", "redazo-cli"):
        check(not os.path.lexists(os.path.join(folder, "Redazo", name)), f"{name} is left")
    check(len(world.entries()) == 1, f"the other entry stays: {world.entries()}")

    out = world.setup("--remove", bare)
    check(f"Removed the empty folder {bare}/Redazo" in out, out)
    check(world.entries() == [], f"entries left: {world.entries()}")

    out = world.setup("--remove", folder)
    check("There is no Redazo menu entry" in out and "Removed the link" not in out, out)

    # A program copied in (as --from-build copies it) is no link: without --from-build it
    # stays, and it says so.
    os.makedirs(os.path.join(bare, "Redazo"))
    shutil.copy(world.program("redazo"), os.path.join(bare, "Redazo/redazo"))
    out = world.setup("--remove", bare)
    check("is no link (a copy of the program): left as it is" in out, out)
    check(os.path.isfile(os.path.join(bare, "Redazo/redazo")), "the copy was removed")


def scenario_from_build(world, args):
    """--from-build: copies of a build's programs in place of the links, the rest as
    without it; --remove with it takes the copies away too. A build without the programs
    is refused before anything is made."""
    build = os.path.join(world.root, "build")
    for name, built in (("redazo", "window/redazo"), ("redazo-cli", "cli/redazo-cli")):
        os.makedirs(os.path.dirname(os.path.join(build, built)), exist_ok=True)
        shutil.copy(world.program(name), os.path.join(build, built))
    prefix = world.prefix(os.path.join(world.home, ".wine"))
    folder = world.simulator(prefix, "FS9")
    target = os.path.join(folder, "Redazo")

    def check_copies():
        for name, built in (("redazo", "window/redazo"), ("redazo-cli", "cli/redazo-cli")):
            path = os.path.join(target, name)
            check(not os.path.islink(path) and stat.S_IMODE(os.stat(path).st_mode) == 0o755 and
                  open(path, "rb").read() == open(os.path.join(build, built), "rb").read(),
                  f"{path} is no copy of {built}")
        got = world.where(folder)
        check(got.get("program-dir") == target and got.get("prefix") == prefix, f"where: {got}")

    world.setup(folder)
    out = world.setup(folder, "--from-build", build)
    for name, built in (("redazo", "window/redazo"), ("redazo-cli", "cli/redazo-cli")):
        check(f"Replaced the link {target}/{name} -> {world.program(name)} by a copy of "
              f"{build}/{built}\n" in out, out)
    check("Saved" not in out and "Renewed the menu entry" in out, out)
    check(f'redazo-setup --remove --from-build "{build}" "{folder}"' in out, out)
    check_copies()
    check(world.entry(folder) == [os.path.join(target, "redazo")], "the entry")
    out = world.setup(f"--from-build={build}", folder)
    check(out.count("Replaced the program file") == 2, out)
    check_copies()

    out = world.setup("--remove", "--from-build", build, folder)
    check(out.count("Removed the copy") == 2 and "Removed the menu entry" in out, out)
    check(sorted(os.listdir(target)) == ["1.cfg", "2.cfg"], f"left: {os.listdir(target)}")

    other = world.simulator(prefix, "FS9 other")
    empty = os.path.join(world.root, "empty build")
    os.makedirs(empty)
    out = world.setup(other, "--from-build", empty, status=1)
    check(f"{empty}/window/redazo is not there: build it first" in out, out)
    check(not os.path.exists(os.path.join(other, "Redazo")) and world.entries() == [],
          "a refused setup made something")


SCENARIOS = {
    "contents": scenario_contents,
    "found_in_registry": scenario_found_in_registry,
    "found_on_drive_c": scenario_found_on_drive_c,
    "sets": scenario_sets,
    "options": scenario_options,
    "wine_without_32bit_part": scenario_wine_without_32bit_part,
    "remove": scenario_remove,
    "from_build": scenario_from_build,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--scenario", choices=sorted(SCENARIOS) + ["all"])
    parser.add_argument("--source-dir")
    parser.add_argument("--version")
    parser.add_argument("--deb")
    parser.add_argument("--root")
    args = parser.parse_args()
    if args.list:
        print(";".join(SCENARIOS))
        return 0
    if not args.scenario or not args.source_dir or not args.version or \
            bool(args.deb) == bool(args.root):
        parser.error("--scenario, --source-dir, --version and one of --deb and --root")
    if args.deb and not os.path.isfile(args.deb):
        print(f"FAILED: no package {args.deb}: make it with cmake --build --preset dev "
              "--target deb (scripts/test does)")
        return 1
    if not shutil.which("desktop-file-validate"):
        print("desktop-file-validate is missing: install desktop-file-utils (scripts/test does)")
        return 1
    scenarios = list(SCENARIOS) if args.scenario == "all" else [args.scenario]
    with tempfile.TemporaryDirectory(prefix="redazo-package-") as scratch:
        if args.deb:
            package_root = os.path.join(scratch, "package root")
            subprocess.run(["dpkg-deb", "-x", args.deb, package_root], check=True)
        else:
            package_root = os.path.abspath(args.root)
        for name in scenarios:
            if name == "contents" and not args.deb:
                print("contents: needs --deb, passed over")
                continue
            root = os.path.join(scratch, name, "wide open")
            os.makedirs(root)
            world = World(root, os.path.abspath(args.source_dir), package_root)
            try:
                SCENARIOS[name](world, args)
            except Failure as failure:
                print(f"FAILED {name}: {failure}")
                return 1
            print(f"passed {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
