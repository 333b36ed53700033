"""What a switch must have done to the files, checked two ways: byte for byte against
the same switch made by redazo-cli on a twin tree, and section by section against
the control set itself."""

import os
import subprocess

from session import Failure

CONTROLS_PREFIXES = ("JOYSTICK", "KEYBOARD", "CONTROLS")


def sections(data):
    """Section name (upper case) -> list of (key, value), in file order."""
    result = {}
    current = None
    for raw in data.decode("latin-1").splitlines():
        line = raw.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and "]" in line:
            current = line[1:line.index("]")].strip().upper()
            result.setdefault(current, [])
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            result[current].append((key.strip(), value.strip()))
    return result


def expect_sections(original, result, control_set):
    before, after, wanted = sections(original), sections(result), sections(control_set)
    for name, entries in before.items():
        if name == "IO":
            continue
        if name.startswith(CONTROLS_PREFIXES) and name in wanted:
            expected, why = wanted[name], "the control set's"
        else:
            expected, why = entries, "the old"
        if after.get(name) != expected:
            raise Failure(f"fs9.cfg section [{name}] is {after.get(name)!r}, expected {why} "
                          f"{expected!r}")
    for name in after:
        if name not in before and name != "IO":
            raise Failure(f"fs9.cfg gained section [{name}]")
    if ("TEST", "Done") not in after.get("IO", []):
        raise Failure("fs9.cfg has no TEST=Done in [IO] after the write probe")


def expect_switched(session, before, number, without_backup=False, arrange=None):
    """The tree's files after a switch to set `number`, given the snapshot `before`."""
    tree = session.tree
    after = tree.snapshot()
    control_set = open(tree.set_file(number), "rb").read()
    expect_sections(before["settings"], after["settings"], control_set)
    picture = tree.set_file(number, "bmp")
    splash = open(picture, "rb").read() if os.path.isfile(picture) else before["splash"]
    if after["splash"] != splash:
        raise Failure("dlgsplash.bmp is not " +
                      ("the set's picture" if os.path.isfile(picture) else "left as it was"))
    replaced = os.path.isfile(picture) and before["splash"] is not None
    original = before["original_splash"]
    if original is None and replaced:
        original = before["splash"]
    if after["original_splash"] != original:
        raise Failure("dlgsplash.original.bmp is not " +
                      ("absent" if original is None else "the simulator's own splash picture"))
    if not without_backup and after["backup"] != before["settings"]:
        raise Failure("fs9.backup is not the settings file as it was before the switch")

    # The same switch by the command-line program, on a twin tree laid out alike.
    twin = session.lay_out_twin()
    if arrange:
        arrange(twin)
    command = [twin.cli, "apply", str(number)] + (["--without-backup"] if without_backup else [])
    done = subprocess.run(command, env=dict(session.env, WINEPREFIX=twin.prefix),
                          capture_output=True, timeout=60)
    if done.returncode != 0:
        raise Failure(f"redazo-cli apply {number} failed on the twin tree: "
                      f"{done.stderr.decode(errors='replace')}")
    expected = twin.snapshot()
    for name in ("settings", "backup", "splash", "original_splash"):
        if after[name] != expected[name]:
            raise Failure(f"{name} differs from what redazo-cli apply {number} makes")


def expect_unchanged(tree, before, what="the files"):
    after = tree.snapshot()
    for name in ("settings", "splash"):
        if after[name] != before[name]:
            raise Failure(f"{name} changed, but {what} should have left it alone")


def controls_sections_text(data):
    """The controls sections of a settings file as a saved set holds them: each with its
    header and every line after it, byte for byte, in file order; a last line without an
    ending gets the file's."""
    lines = data.splitlines(keepends=True)
    ending = b"\r\n" if b"\r\n" in data else b"\n"
    kept, keeping, seen = [], False, set()
    for line in lines:
        stripped = line.strip()
        if stripped.startswith(b"[") and b"]" in stripped:
            name = stripped[1:stripped.index(b"]")].decode("latin-1")
            keeping = name.startswith(CONTROLS_PREFIXES) and name.upper() not in seen
            seen.add(name.upper())
        if keeping:
            kept.append(line if line.endswith((b"\n", b"\r")) else line + ending)
    return b"".join(kept)


def expect_saved(session, number):
    """Set `number` holds exactly the controls sections of fs9.cfg, as `redazo-cli save`
    makes it on a twin tree laid out alike."""
    tree = session.tree
    saved = open(tree.set_file(number), "rb").read()
    settings = open(tree.settings, "rb").read()
    if saved != controls_sections_text(settings):
        raise Failure(f"{number}.cfg is not the controls sections of fs9.cfg")
    twin = session.lay_out_twin()
    done = subprocess.run([twin.cli, "save", str(number), "--force"],
                          env=dict(session.env, WINEPREFIX=twin.prefix), capture_output=True,
                          timeout=60)
    if done.returncode != 0:
        raise Failure(f"redazo-cli save {number} failed on the twin tree: "
                      f"{done.stderr.decode(errors='replace')}")
    if open(twin.set_file(number), "rb").read() != saved:
        raise Failure(f"{number}.cfg differs from what redazo-cli save {number} makes")
