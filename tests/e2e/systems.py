"""The two systems a scenario runs on, and what differs between them: where the sample
tree lies, how the program is started, how a started simulator is seen, and how a
screenshot is taken. The scenarios themselves are the same for both.

- LinuxSystem: the Linux program in a sample Wine prefix of its own (make_demo_tree),
  started directly; the simulator is started through `wine`, so a stand-in `wine` first
  on PATH records the call. A simulator already running is a process named fs9.exe
  with the tree's prefix as its WINEPREFIX.
- WindowsSystem: redazo.exe of the Windows build, run by Wine in a copy of that build's
  test prefix; the simulator is a stand-in fs9.exe of ours that records how it was
  started, and, started by Wine in that prefix, stands for a simulator already running.
  Wine's own server for the copy is ended with the scenario.
"""

import os
import re
import shutil
import subprocess
import time
import zipfile

from session import WAIT, Failure
from setup_program import find_setup


class Tree:
    """Paths of a sample tree: the Wine prefix, FS9 in C:\\FS9 with Redazo in its
    Redazo folder, the settings in the application-data folder `appdata` (below C:)."""

    def __init__(self, root, appdata=("users", "pilot", "AppData", "Roaming")):
        self.root = root
        self.prefix = os.path.join(root, "prefix")
        self.simulator_dir = os.path.join(self.prefix, "drive_c", "FS9")
        self.program_dir = os.path.join(self.simulator_dir, "Redazo")
        self.appdata = os.path.join(self.prefix, "drive_c", *appdata)
        self.settings_dir = os.path.join(self.appdata, "Microsoft", "FS9")
        self.settings = os.path.join(self.settings_dir, "fs9.cfg")
        self.backup = os.path.join(self.settings_dir, "fs9.backup")
        self.splash = os.path.join(self.simulator_dir, "Uires", "dlgsplash.bmp")
        self.original_splash = os.path.join(self.simulator_dir, "Uires", "dlgsplash.original.bmp")
        self.simulator = os.path.join(self.simulator_dir, "fs9.exe")
        self.cli = os.path.join(self.program_dir, "redazo-cli")

    def set_file(self, number, ext="cfg"):
        return os.path.join(self.program_dir, f"{number}.{ext}")

    def add_simulator(self):
        with open(self.simulator, "wb") as out:
            out.write(b"MZ stand-in for the simulator\n")

    def snapshot(self):
        """The bytes of every file a switch may touch (None where absent or a folder)."""
        def read(path):
            return open(path, "rb").read() if os.path.isfile(path) else None
        return {name: read(getattr(self, name))
                for name in ("settings", "backup", "splash", "original_splash")}


def demo_script(source_dir, function, *args):
    """Runs one function of the sample's script, scripts/lib/demo.sh."""
    subprocess.run(
        ["bash", "-c", f'. scripts/lib/demo.sh && {function} "$@"', function, *args],
        cwd=source_dir, check=True, timeout=60, stdout=subprocess.DEVNULL)


class LinuxSystem:
    name = "linux"
    tools = ["Xvfb", "xdotool", "xwd"]

    def __init__(self, program, cli):
        self.program = program
        self.cli = cli

    def missing(self):
        return [path for path in (self.program, self.cli) if not os.path.isfile(path)]

    def lay_out(self, session, root):
        """A fresh sample tree (the one scripts/run shows)."""
        demo_script(session.source_dir, "make_demo_tree", root, self.program, self.cli)
        return Tree(root)

    def linux_twin(self):
        return self

    def start(self, session, arguments):
        env = dict(session.env, WINEPREFIX=session.tree.prefix, **session.program_env)
        program = os.path.join(session.tree.program_dir, "redazo")
        return subprocess.Popen([program, *arguments], env=env, cwd=session.temp,
                                stdout=session.output, stderr=subprocess.STDOUT)

    def stand_in_simulator(self, session):
        """A `wine` first on PATH that records its arguments and WINEPREFIX, then ends.
        Returns the check that the simulator was started through it as it should be."""
        record = os.path.join(session.temp, "wine-call")
        script = os.path.join(session.bin, "wine")
        with open(script, "w") as out:
            out.write("#!/bin/sh\n"
                      f"{{ printf '%s\\n' \"$@\"; printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\"; }}"
                      f" >'{record}.part' && exec mv '{record}.part' '{record}'\n")
        os.chmod(script, 0o755)

        def check(started=True):
            if not started:
                expect_no_record(record, "the simulator was started through wine")
                return
            call = wait_record(record, "the stand-in wine was not called")
            tree = session.tree
            expected = [os.path.realpath(tree.simulator),
                        "WINEPREFIX=" + os.path.realpath(tree.prefix)]
            got = [os.path.realpath(call[0]) if call else None,
                   "WINEPREFIX=" + os.path.realpath(call[-1].split("=", 1)[1]) if call else None]
            if len(call) != 2 or got != expected:
                raise Failure(f"wine was called with {call!r}, expected {expected!r}")
        return check

    def running_simulator(self, session):
        """A copy of sleep named fs9.exe, running with the tree's prefix as WINEPREFIX."""
        program = os.path.join(session.temp, "running", "fs9.exe")
        os.makedirs(os.path.dirname(program))
        shutil.copy(shutil.which("sleep"), program)
        process = subprocess.Popen([program, "600"], env={"WINEPREFIX": session.tree.prefix})
        # The new program's command line shows a moment after the process starts.
        cmdline = f"/proc/{process.pid}/cmdline"
        deadline = time.monotonic() + WAIT
        while b"fs9.exe" not in open(cmdline, "rb").read():
            if process.poll() is not None or time.monotonic() > deadline:
                raise Failure("the stand-in for a running simulator did not start")
            time.sleep(0.01)
        return process

    def grab_screen(self, session):
        return session.grab("root")

    def close(self, session):
        pass


class WindowsSystem:
    name = "windows"
    tools = LinuxSystem.tools + ["wine", "wineserver"]

    def __init__(self, build, linux):
        self.build = build
        self.program = os.path.join(build, "window", "redazo.exe")
        self.cli = os.path.join(build, "cli", "redazo-cli.exe")
        self.stand_in = os.path.join(build, "tests", "fs9.exe")
        self.template = os.path.join(build, "wineprefix")
        self.linux = linux  # for the twin tree that redazo-cli switches alike

    def missing(self):
        needed = [self.program, self.cli, self.stand_in, os.path.join(self.template, "user.reg")]
        return [path for path in needed if not os.path.exists(path)] + self.linux.missing()

    def package(self):
        """The Windows package the build makes (cpack), by its name in the build folder."""
        names = sorted(name for name in os.listdir(self.build)
                       if re.fullmatch(r"Redazo-.*-windows-x64\.zip", name))
        if not names:
            raise Failure(f"no Redazo-*-windows-x64.zip in {self.build}; make it first: "
                          "cpack --preset windows")
        package = os.path.join(self.build, names[-1])
        if os.path.getmtime(package) < os.path.getmtime(self.program):
            raise Failure(f"{package} is older than {self.program}; make it again: "
                          "cpack --preset windows")
        return package

    def setup(self):
        """The setup program the build makes (makensis), or None when it has none."""
        return find_setup(self.build)

    def lay_out(self, session, root):
        """The sample's files in a copy of the build's test prefix, at C:\\FS9 and in the
        application-data folder that the prefix's registry names."""
        prefix = os.path.join(root, "prefix")
        copy_prefix(self.template, prefix)
        tree = Tree(root, appdata_of(prefix))
        demo_script(session.source_dir, "lay_demo_files", tree.simulator_dir, tree.appdata,
                    self.program, self.cli)
        return tree

    def linux_twin(self):
        return self.linux

    def environment(self, session):
        return dict(session.env, WINEPREFIX=session.tree.prefix, WINEDEBUG="-all")

    def start(self, session, arguments):
        # Started from its folder, as a double click in Explorer or a shortcut starts it.
        return subprocess.Popen(["wine", r"C:\FS9\Redazo\redazo.exe", *arguments],
                                env=self.environment(session), cwd=session.tree.program_dir,
                                stdout=session.output, stderr=subprocess.STDOUT)

    def stand_in_simulator(self, session):
        """Our stand-in fs9.exe as the simulator: started, it records how and ends.
        Returns the check that the program started it as a double click would."""
        record = os.path.join(session.temp, "simulator-call")
        shutil.copyfile(self.stand_in, session.tree.simulator)
        session.env["REDAZO_STAND_IN_RECORD"] = windows_path(record)

        def check(started=True):
            if not started:
                expect_no_record(record, "the stand-in fs9.exe was started")
                return
            call = wait_record(record, "the stand-in fs9.exe was not started")
            expected = [r"C:\FS9\fs9.exe", r"C:\FS9\Redazo"]
            got = [call[0], call[2]] if len(call) == 3 else call
            if got != expected:
                raise Failure(f"fs9.exe was started as {call!r} (program, command line, "
                              f"current folder); expected program and folder {expected!r}")
        return check

    def running_simulator(self, session):
        """Our stand-in fs9.exe, started by Wine in the tree's prefix, where the program
        sees it among the processes; it runs until the session ends it (a minute at
        most)."""
        folder = os.path.join(session.temp, "running")
        os.makedirs(folder)
        program = os.path.join(folder, "fs9.exe")
        shutil.copyfile(self.stand_in, program)
        ready = os.path.join(folder, "ready")
        env = dict(self.environment(session), REDAZO_STAND_IN_READY=windows_path(ready))
        env.pop("REDAZO_STAND_IN_RECORD", None)  # with it, the stand-in would only record
        process = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_record(ready, "the stand-in for a running simulator did not start")
        return process

    def grab_screen(self, session):
        """The screen with every visible window on it. Wine's message boxes show black
        in a dump of the root window under Xvfb, so each window is dumped by itself and
        laid over the screen, the boxes last."""
        screen = session.grab("root")
        windows = session.visible(".")
        for window in sorted(windows, key=lambda w: session.title(w) != "Redazo"):
            place = session.geometry(window)
            if place is None:
                continue
            try:
                screen.paste(session.grab(window), *place)
            except Failure:
                pass  # the window went while it was being dumped
        return screen

    def close(self, session):
        if session.tree is not None:
            subprocess.run(["wineserver", "-k"], env=self.environment(session),
                           timeout=WAIT, capture_output=True)


def wait_record(record, what):
    deadline = time.monotonic() + WAIT
    while not os.path.exists(record):
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.05)
    return open(record, encoding="utf-8").read().splitlines()


def expect_no_record(record, what):
    """Fails with `what` when the stand-in has recorded a start."""
    if os.path.exists(record):
        raise Failure(what)


def windows_path(path):
    """A Unix path as Wine's drive Z: shows it."""
    return "Z:" + path.replace("/", "\\")


def copy_prefix(template, prefix):
    """A Wine prefix made from `template`. Wine writes only the files at its top (the
    registry), so those are copied; everything below is linked to the template's, or
    copied where the file system cannot link."""
    for folder, folders, files in os.walk(template):
        below = os.path.relpath(folder, template)
        target = os.path.normpath(os.path.join(prefix, below))
        os.makedirs(target, exist_ok=True)
        for name in list(folders) + files:
            path = os.path.join(folder, name)
            copy = os.path.join(target, name)
            if os.path.islink(path):
                os.symlink(os.readlink(path), copy)
                if name in folders:
                    folders.remove(name)
            elif name in files:
                if below == ".":
                    shutil.copy2(path, copy)
                else:
                    try:
                        os.link(path, copy)
                    except OSError:
                        shutil.copy2(path, copy)


def appdata_of(prefix):
    """The user's application-data folder as the prefix's registry names it, as the
    folders below C: (Shell Folders, AppData, in user.reg)."""
    text = open(os.path.join(prefix, "user.reg"), encoding="utf-8", errors="replace").read()
    section = text.split("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer"
                         "\\\\Shell Folders]", 1)
    found = re.search(r'^"AppData"="[Cc]:\\\\(.*)"$', section[-1], re.MULTILINE)
    if len(section) != 2 or not found:
        raise Failure(f"the test prefix's user.reg names no AppData folder on C: ({prefix})")
    return tuple(found.group(1).split("\\\\"))
