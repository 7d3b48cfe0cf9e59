# What the window's tests over the accessibility bus share: the bus's objects found by role and
# name, waiting for a condition, and the checks that failed. Exit 77 when pyatspi is missing.
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"skipped: pyatspi cannot be imported ({error})")
    sys.exit(77)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)
    return condition


def wait_for(find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_role(node, role, name=None, depth=0):
    if node is None or depth > 8:
        return None
    # A box that closes while the tree is walked takes its objects with it: not found there.
    try:
        if node.getRole() == role and (name is None or node.name == name):
            return node
        below = children(node)
    except GLib.GError:
        return None
    for child in below:
        found = find_role(child, role, name, depth + 1)
        if found:
            return found
    return None


def application():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app is not None and app.name == "Zarvo"), None)
    except Exception:
        return None


def start_xvfb(screen):
    """An Xvfb of its own on a free display, `screen` as WIDTHxHEIGHTxDEPTH: the server and its
    display number, None where it did not start."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    # The number and its newline come in two writes: the server dies when the second finds the
    # pipe closed, so it is read to the newline.
    written = b""
    while not written.endswith(b"\n"):
        more = os.read(read_end, 16)
        if not more:
            break
        written += more
    os.close(read_end)
    display = written.decode().strip()
    return xvfb, display or None
