"""The Windows setup program as the tests use it: found in the Windows build, run silently
by Wine in a test prefix, with FS9's registry value written and the uninstall entry read
through Wine's own `reg`, and the shortcuts it makes read back.

A silent setup (/S) waits for nothing; the uninstaller waits for its work only when given
`_?=<its folder>`, and then cannot remove itself (it runs from there): that last step is
the caller's, as for any NSIS uninstaller run so.
"""

import os
import re
import struct
import subprocess
import tempfile

from session import Failure

SIMULATOR_KEY = r"HKLM\Software\Microsoft\Microsoft Games\Flight Simulator\9.0"
UNINSTALL_KEY = r"HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Redazo"
# The setup's own files in <FS9>\Redazo.
INSTALLED = ["DejaVuSans-Bold.LICENSE.txt", "README.txt", "redazo-cli.exe", "redazo.exe",
             "uninstall.exe"]
START_MENU = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Redazo")
EXIT_NO_SIMULATOR_FOLDER = 2


def find_setup(build):
    """The setup program the Windows build made, or None when it has none."""
    names = sorted(name for name in os.listdir(build)
                   if re.fullmatch(r"Redazo-.*-setup\.exe", name))
    if not names:
        return None
    setup = os.path.join(build, names[-1])
    program = os.path.join(build, "window", "redazo.exe")
    if os.path.exists(program) and os.path.getmtime(setup) < os.path.getmtime(program):
        raise Failure(f"{setup} is older than {program}; build it again: "
                      "cmake --build --preset windows --target setup-program")
    return setup


def setup_files(build):
    """The folder of the files that the setup program holds (cmake/WindowsSetup.cmake)."""
    return os.path.join(build, "setup-files")


class Wine:
    """Wine in one prefix, with that prefix's own server."""

    def __init__(self, prefix, env=None):
        self.prefix = prefix
        self.env = dict(env if env is not None else os.environ, WINEPREFIX=prefix,
                        WINEDEBUG="-all")
        self.env.setdefault("LANG", "C.UTF-8")

    def run(self, *args, timeout=60):
        """Runs a program with Wine; its output goes to files, not pipes: Wine's own
        processes that it starts (its server and services) would hold a pipe open until
        they end, seconds later."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                done = subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                                      stdout=out, stderr=err, timeout=timeout)
            except subprocess.TimeoutExpired:
                raise Failure(f"wine {' '.join(args)} did not end within {timeout} s")
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(done.args, done.returncode, out.read(),
                                               err.read())

    def drive_c(self, *below):
        return os.path.join(self.prefix, "drive_c", *below)

    def reg_add(self, key, name, value, view):
        done = self.run("reg", "add", key, "/v", name, "/d", value, f"/reg:{view}", "/f")
        if done.returncode != 0:
            raise Failure(f"reg add {key} /v {name} failed: {done.stdout!r} {done.stderr!r}")

    def reg_values(self, key, view=64):
        """The values of a key as {name: text}, or None when there is no such key."""
        done = self.run("reg", "query", key, f"/reg:{view}")
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.decode("utf-8", errors="replace").splitlines():
            found = re.fullmatch(r"    (.+?)    (REG_\w+)    ?(.*)", line.rstrip("\r"))
            if found:
                values[found.group(1)] = found.group(3)
        return values

    def set_simulator_folder(self, value, view=32):
        """FS9's own record of its folder, as its 32-bit setup writes it (view 32)."""
        self.reg_add(SIMULATOR_KEY, "EXE Path", value, view)

    def install(self, setup, folder=None):
        """Runs the setup program silently, with /D=`folder` when given; returns its exit
        code. NSIS takes /D= unquoted, to the end of the command line, and Wine joins its
        arguments into one with spaces, quoting those that hold one: so the folder goes as
        its words."""
        words = ("/D=" + folder).split(" ") if folder else []
        return self.run(setup, "/S", *words, timeout=120).returncode

    def uninstall(self, folder):
        """Runs the uninstaller of the Redazo folder `folder` (a Windows path) silently,
        waiting for it; returns its exit code."""
        return self.run(folder + r"\uninstall.exe", "/S", "_?=" + folder,
                        timeout=120).returncode

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=30)


def read_shortcut(path):
    """A shell link's target, working folder and icon, as {"target", "folder", "icon"}
    (the parts of the link format that a shortcut made by CreateShortcut holds)."""
    data = open(path, "rb").read()
    if len(data) < 0x4C or data[:4] != b"\x4c\x00\x00\x00":
        raise Failure(f"{path} is no shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    position = 0x4C
    link = {}
    if flags & 0x1:  # an item id list
        position += 2 + struct.unpack_from("<H", data, position)[0]
    if flags & 0x2:  # link info, with the target's local path
        size, header = struct.unpack_from("<II", data, position)
        base = struct.unpack_from("<I", data, position + 16)[0]
        if header >= 0x24:  # the path in UTF-16 too
            wide = struct.unpack_from("<I", data, position + 28)[0]
            start = position + wide
            end = data.index(b"\x00\x00", start)
            end += (end - start) % 2
            link["target"] = data[start:end].decode("utf-16-le")
        else:
            start = position + base
            link["target"] = data[start:data.index(b"\x00", start)].decode("latin-1")
        position += size
    unicode = bool(flags & 0x80)
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"),
                      (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, position)[0]
            position += 2
            width = 2 if unicode else 1
            raw = data[position:position + count * width]
            position += count * width
            link[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\x00")
    return link
