"""One end-to-end run: a virtual X server, a sample simulator tree, the program started
in it as a pilot would, and the mouse, keyboard and eyes of that pilot (xdotool, xwd).
What differs between Linux and Windows is the system's (systems.py).

Every wait is bounded; whatever happens, `close` ends the program and the X server.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

from xwd_image import XwdImage

WAIT = 20.0  # seconds any one thing may take to show
SKIP = 77  # exit code for "cannot run here", registered with CTest

# The buttons of the main window: left, top, width, height in the window.
BUTTONS = {
    "primary": (12, 218, 300, 25),
    "secondary": (12, 250, 300, 25),
    "another": (31, 282, 262, 25),
    "less": (12, 282, 18, 25),
    "more": (294, 282, 18, 25),
    "quit": (12, 338, 300, 25),
}
TAB_ORDER = ["primary", "secondary", "another", "less", "more", "quit"]

# What xwd says when a window it looks at has gone while it looked: the window, its
# drawable, or the colormap that went with it (a dump of the screen asks for the colours of
# every window's colormap).
GONE_WINDOW = re.compile(r"\b(BadWindow|BadDrawable|BadMatch|BadColor)\b")

WHITE = (255, 255, 255)
PALE_YELLOW = (255, 255, 128)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


class VirtualDisplay:
    """Xvfb on a display number it picks itself (-displayfd)."""

    def __init__(self, log_path):
        read_end, write_end = os.pipe()
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"],
            stdout=self.log, stderr=subprocess.STDOUT, pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise Failure("Xvfb gave no display number in time")
                piece = os.read(read_end, 16)
                if not piece:
                    raise Failure("Xvfb ended before giving its display number")
                number += piece
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()

    def close(self):
        _end(self.process)
        self.log.close()


def _end(process, grace=5.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


class Session:
    """A scenario's world: display, tree, program, screenshots."""

    def __init__(self, name, system, source_dir, shots_root):
        self.name = name
        self.system = system
        self.source_dir = source_dir
        self.shots = os.path.join(shots_root, name)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self.step = 0
        self.process = None
        self.simulators = []  # simulators already running, ended with the session
        self.display = None
        self.tree = None
        self.temp = tempfile.mkdtemp(prefix="redazo-e2e-")
        self.display = VirtualDisplay(os.path.join(self.shots, "xvfb.log"))
        runtime = os.path.join(self.temp, "runtime")
        os.mkdir(runtime, 0o700)
        self.bin = os.path.join(self.temp, "bin")
        os.mkdir(self.bin)
        self.env = dict(os.environ)
        self.env.update(DISPLAY=self.display.name, XDG_RUNTIME_DIR=runtime,
                        PATH=self.bin + os.pathsep + os.environ.get("PATH", ""))
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WINEPREFIX", "WINE", "XAUTHORITY"):
            self.env.pop(variable, None)
        # A sanitizer build reports leaks at exit; the D-Bus library's are not ours.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        self.env["LSAN_OPTIONS"] = ":".join(
            filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions,
                          "print_suppressions=0"]))
        # What the program alone is started with beside that (the tools keep `env`).
        self.program_env = {}
        self.tree = system.lay_out(self, os.path.join(self.temp, "tree"))

    def lay_out_twin(self):
        """A Linux sample tree laid out alike, for redazo-cli to make the same switch."""
        return self.system.linux_twin().lay_out(self, os.path.join(self.temp, "twin"))

    def stand_in_simulator(self):
        """Makes fs9.exe a stand-in that records its start; returns the check of that."""
        return self.system.stand_in_simulator(self)

    def running_simulator(self):
        """Starts a stand-in simulator that runs in the tree's prefix until the session
        ends, and waits until it runs."""
        self.simulators.append(self.system.running_simulator(self))

    # --- the program -----------------------------------------------------------------

    def start(self, *arguments):
        """Starts the program, with `arguments` after its name (as a menu entry does)."""
        self.output = open(os.path.join(self.shots, "program.log"), "wb")
        self.process = self.system.start(self, list(arguments))

    def wait_exit(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.shot("still-running")
            raise Failure(f"the program did not end within {timeout:.0f} s")

    def expect_exit(self, code=0):
        got = self.wait_exit()
        if got != code:
            raise Failure(f"the program ended with {got}, expected {code}; see program.log")

    def expect_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended ({self.process.returncode}) but should still run")

    def close(self):
        _end(self.process)
        if self.process is not None:
            self.output.close()
        for simulator in self.simulators:
            _end(simulator)
        self.system.close(self)
        if self.display is not None:
            self.display.close()
        shutil.rmtree(self.temp, ignore_errors=True)

    # --- X: windows, keys, mouse -----------------------------------------------------

    def xdotool(self, *args, timeout=WAIT):
        try:
            done = subprocess.run(["xdotool", *args], env=self.env, timeout=timeout,
                                  capture_output=True, text=True)
        except subprocess.TimeoutExpired:
            return None
        return done

    def search(self, title, sync=False, timeout=5.0):
        """The ids of the visible windows whose title matches the regular expression; with
        `sync`, waits up to `timeout` for one to show. A search looks at every window, so
        a window that goes meanwhile (a closing box) ends xdotool with an X error; that
        search is made again."""
        deadline = time.monotonic() + timeout
        while True:
            left = max(deadline - time.monotonic(), 0.1)
            done = self.xdotool("search", *(["--sync"] if sync else []), "--onlyvisible",
                                "--name", title, timeout=left)
            if done is None:
                return []
            if not GONE_WINDOW.search(done.stderr) or time.monotonic() >= deadline:
                return done.stdout.split()
            time.sleep(0.05)

    def visible(self, title):
        """The ids of the visible windows whose title matches the regular expression."""
        return self.search(title)

    def title(self, window):
        done = self.xdotool("getwindowname", window, timeout=5)
        return done.stdout.rstrip("\n") if done is not None else ""

    def focus(self):
        """The window that has the keyboard focus; None when none has."""
        done = self.xdotool("getwindowfocus", "-f", timeout=5)
        if done is None or done.returncode != 0:
            return None
        return done.stdout.strip()

    def placement(self, window):
        """Left, top, width and height of a window on the screen; None when it has gone."""
        done = self.xdotool("getwindowgeometry", "--shell", window, timeout=5)
        if done is None or done.returncode != 0:
            return None
        values = dict(line.split("=", 1) for line in done.stdout.split() if "=" in line)
        return tuple(int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def geometry(self, window):
        """Left, top of a window on the screen; None when it has gone."""
        placement = self.placement(window)
        return placement[:2] if placement else None

    def wait_window(self, title, what):
        found = self.search(title, sync=True, timeout=WAIT)
        if not found:
            self.shot("missing-" + re.sub(r"\W+", "-", what))
            raise Failure(f"no {what} (window titled /{title}/) within {WAIT:.0f} s")
        return found[0]

    def wait_gone(self, window, title, what):
        deadline = time.monotonic() + WAIT
        while window in self.visible(title):
            if time.monotonic() > deadline:
                self.shot("stuck-" + re.sub(r"\W+", "-", what))
                raise Failure(f"the {what} did not close within {WAIT:.0f} s")
            time.sleep(0.05)

    def expect_no_window(self, title, what):
        if self.visible(title):
            self.shot("unexpected-" + re.sub(r"\W+", "-", what))
            raise Failure(f"a {what} is showing (window titled /{title}/)")

    def press(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window, timeout=5)
        self.xdotool("key", "--clearmodifiers", *keys)

    def answer(self, title, what, *keys):
        """Waits for a message box, screenshots it, answers it with keys, waits for it to go."""
        box = self.wait_window(title, what)
        self.shot(re.sub(r"\W+", "-", what))
        self.press(box, *keys)
        self.wait_gone(box, title, what)
        return box

    def click(self, window, button):
        left, top, width, height = BUTTONS[button]
        self.xdotool("mousemove", "--window", window, str(left + width // 2),
                     str(top + height // 2), "click", "1")

    def right_click(self, window, button):
        """A right-click on a button: its menu opens where the pointer is. Waits until the
        menu shows below and right of the pointer; returns the screen's picture of it."""
        left, top, width, height = BUTTONS[button]
        x, y = left + width // 2, top + height // 2
        origin = self.geometry(window)
        if origin is None:
            raise Failure("the main window has gone")
        below = (origin[0] + x + 6, origin[1] + y + 6, 40, 12)
        before = self.grab().region(*below)
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "3")
        return self.wait_picture("root", lambda image: image.region(*below) != before,
                                 f"the menu of {button}")

    def menu_keys(self, *keys):
        """Keys for the menu that is open: it holds the keyboard, whichever window has the
        focus."""
        self.xdotool("key", "--clearmodifiers", *keys)

    def main_window(self):
        return self.wait_window("^Redazo$", "main window")

    # --- pictures --------------------------------------------------------------------

    def grab(self, window="root"):
        """A dump of one window, or of the whole screen. A dump of the screen looks at
        every window on it, so a window that goes meanwhile (a closing box) makes xwd
        fail; that dump is taken again."""
        args = ["xwd", "-silent", "-display", self.display.name]
        args += ["-root"] if window == "root" else ["-id", window]
        tries = 5 if window == "root" else 1
        for tried in range(1, tries + 1):
            try:
                done = subprocess.run(args, capture_output=True, timeout=WAIT)
            except subprocess.TimeoutExpired:
                raise Failure("xwd took too long")
            if done.returncode == 0:
                return XwdImage(done.stdout)
            error = done.stderr.decode(errors="replace").strip()
            if tried == tries or not GONE_WINDOW.search(error):
                raise Failure(f"xwd failed: {error}")
            time.sleep(0.05)

    def shot(self, step, window="root"):
        """Saves the screen (or one window) as NN-step.png; returns the picture."""
        self.step += 1
        image = self.system.grab_screen(self) if window == "root" else self.grab(window)
        image.save_png(os.path.join(self.shots, f"{self.step:02d}-{step}.png"))
        return image

    def wait_picture(self, window, condition, what, explain=None):
        """Grabs the window until `condition(image)` holds on two grabs in a row that show
        the same picture, so that a window caught while it paints is not taken for its
        look; returns that image. On failure, `explain(image)` tells what was seen."""
        deadline = time.monotonic() + WAIT
        previous = None
        while True:
            image = self.grab(window)
            if condition(image):
                if previous is not None and previous.rows == image.rows:
                    return image
                previous = image
            else:
                previous = None
            if time.monotonic() > deadline:
                self.step += 1
                image.save_png(os.path.join(self.shots, f"{self.step:02d}-failed-{what}.png"))
                seen = explain(image) if explain else ""
                raise Failure(f"the window never showed {what}; last seen with the focus "
                              f"colours on: {', '.join(showing_focus(image)) or 'none'}"
                              + (f"; {seen}" if seen else ""))
            time.sleep(0.05)


def inner(button):
    """A button's face without its border: left, top, width, height in the window."""
    left, top, width, height = BUTTONS[button]
    return (left + 3, top + 3, width - 6, height - 6)


def text_colours(image):
    """For each button, how many pixels of its face are white and pale yellow."""
    return {name: (image.count(WHITE, *inner(name)), image.count(PALE_YELLOW, *inner(name)))
            for name in BUTTONS}


def showing_focus(image):
    """The buttons whose text shows a focus colour (white, or pale yellow on the exit
    button) in a picture of the main window."""
    return [name for name, (white, yellow) in text_colours(image).items()
            if (yellow if name == "quit" else white)]


def stop_signals_raise(limit):
    """SIGTERM (CTest's timeout) and a watchdog of `limit` seconds end the scenario
    through its clean-up path, so no program or X server is left behind."""
    def handler(signum, _frame):
        raise Failure(f"stopped by signal {signum} (the whole scenario may take {limit} s)")
    signal.signal(signal.SIGTERM, handler)
    signal.signal(signal.SIGALRM, handler)
    signal.alarm(limit)
