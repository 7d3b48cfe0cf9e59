# What the window's tests over the accessibility bus share: the bus's objects found by role and
# name, waiting for a condition, and the checks that failed. Exit 77 when pyatspi is missing.
import os
import shutil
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
    # The server writes the number and its newline in two writes, and dies if the second finds
    # the pipe closed: read to the newline (or the end, where it did not start).
    written = b""
    while not written.endswith(b"\n"):
        more = os.read(read_end, 16)
        if not more:
            break
        written += more
    os.close(read_end)
    return xvfb, written.decode().strip() or None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("click", "press", "Press"):
            return action.doAction(i)
    return action.doAction(0)


def window_environment(display, config_home, **more):
    """The environment zarvo-window runs in on the display, over the accessibility bus."""
    env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=config_home, **more)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def bus_unreachable():
    """Why the accessibility bus cannot be reached, or None where it can."""
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        return str(error)
    return None


def stop_all(window, xvfb, work):
    """The window killed where it still runs, the server ended and the test's directory removed."""
    if window.poll() is None:
        window.kill()
        window.wait()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)


def select_file(frame, name):
    """The file `name` selected in the file list, once a rescan that refills the list has run:
    the item is looked up afresh and selected until it stays so."""
    files = wait_for(lambda: find_role(frame, pyatspi.ROLE_LIST, "Files"))
    time.sleep(0.5)

    def selected():
        item = next((child for child in children(files) if child.name.startswith(name + " ")), None)
        if item is None:
            return False
        if item.getState().contains(pyatspi.STATE_SELECTED):
            return True
        press(item)
        time.sleep(0.5)
        return False

    return files is not None and wait_for(selected)
