#!/usr/bin/python3
# The frame as assistive technology reads and works it over AT-SPI: no box at a first start without
# a defaults file, the menu's items with their states, the first scan listing a file and
# S T A M P stamping it, the file commands' dialogs opened over it with their controls and cancelled,
# "About..." opening the About box with the system summary, "Ok" closing it, the status fields read
# with their values after the first scan and a selection, a copy's dialog read with its state,
# source and destination while the copy asks whether to replace a file, Enter in Directories
# entering a subdirectory, and "Exit" ending the program. Runs under its own Xvfb; exit 77 when the accessibility bus cannot
# be reached.
import os
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_support import (GLib, application, bus_unreachable, check, children, failures, find_role, press, pyatspi,
                           select_file, start_xvfb, stop_all, wait_for, window_environment)

EXPECTED_MENU = [
    ("File", [("Load...", True), ("Save", True), ("Save As...", True), None, ("Revert", True), None,
              ("Exit     Alt+F4", True)]),
    ("View", [("Sort by Name", True), ("Sort by Type", True), ("Sort by Size", True), ("Sort by Date", True), None,
              ("View All Files", True), ("Long File Names", True)]),
    ("Entries", [("BackUp Entries", True), ("Restore Entries", True), ("Undo Last Change", True), None, ("Copy...", True),
                 ("Move...", True), ("Delete...", True), ("Rename...", True), None, ("Properties...", True), None,
                 ("Shift Dates...", True), ("Dates from Pictures", True), ("Dates from Names...", True)]),
    ("Help", [("Index...", True), ("Search for Help...", True), None, ("About...", True)]),
]
# The standard keys beside the mnemonics: the item's name stays its text; its key binding, one key
# in Qt's bridge, is the standard key in place of the mnemonic (Alt+L and the like otherwise).
STANDARD_KEYS = {"Load...": "Ctrl+O", "Save": "Ctrl+S", "Exit     Alt+F4": "Ctrl+Q", "Index...": "F1"}







def check_scan_and_stamp(frame, listed, old_time):
    files = wait_for(lambda: find_role(frame, pyatspi.ROLE_LIST, "Files"))
    check(files is not None, "the file list is named Files")
    if files is None:
        return
    item = wait_for(lambda: next((child for child in children(files) if child.name.startswith("readme.txt ")), None))
    check(item is not None, f"the first scan lists readme.txt: {[child.name for child in children(files)]}")
    if item is None:
        return
    totals = wait_for(lambda: label_starting(frame, "Totals: "))
    check(totals == "Totals: Total 1 File ( 19 Bytes )", f"the totals field reads its value: {totals!r}")
    press(item)  # its one action, Toggle, selects it
    selection = wait_for(lambda: label_starting(frame, "Selection: Selected 1"))
    check(selection == "Selection: Selected 1 File ( 19 Bytes )", f"the selection field reads its value: {selection!r}")
    check((label_starting(frame, "Free space: ") or "").endswith(" free") or " free, " in (label_starting(frame, "Free space: ") or ""),
          f"the free space field reads its value: {label_starting(frame, 'Free space: ')!r}")
    stamp = find_role(frame, pyatspi.ROLE_PUSH_BUTTON, "Stamp")
    check(stamp is not None, "the stamp button is named Stamp")
    if stamp is None:
        return
    press(stamp)
    # The system time is the stamp time until settings say otherwise.
    stamped = wait_for(lambda: abs(os.stat(listed).st_mtime - time.time()) < 300)
    check(stamped, f"S T A M P gives the selected file the system time: {os.stat(listed).st_mtime} (was {old_time})")


# Each command's dialog, with a control a user needs to find in it; Cancel closes it. Rename
# comes last: its Cancel refreshes the list, which takes the selection away.
FILE_DIALOGS = [
    ("Delete...", "Delete", pyatspi.ROLE_LABEL, "Are you sure you want to delete the selected files?"),
    ("Properties...", "File Properties", pyatspi.ROLE_CHECK_BOX, "Hidden"),
    ("Rename...", "Rename", pyatspi.ROLE_TEXT, "New Name:"),
]


def check_file_dialogs(app, frame):
    # The stamp's rescan has refilled the list: the file is selected again.
    if not check(select_file(frame, "readme.txt"), "readme.txt is selected again"):
        return
    for command, caption, role, name in FILE_DIALOGS:
        press(item_named(frame, command))
        dialog = wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, caption))
        check(dialog is not None, f"{command} opens the dialog {caption}")
        if dialog is None:
            continue
        check(find_role(dialog, role, name) is not None, f"the {caption} dialog shows {name!r}")
        cancel = find_role(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
        check(cancel is not None, f"the {caption} dialog has its Cancel button")
        if cancel is not None:
            press(cancel)
            check(wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, caption) is None), f"Cancel closes {caption}")


def check_copy_dialog(app, frame, work):
    """Copy... onto a read-only file of the same name in "to": the copy stands at its replace
    question while its dialog's fields are read, then Yes replaces the file."""
    if not check(select_file(frame, "readme.txt"), "readme.txt is selected for the copy"):
        return
    press(item_named(frame, "Copy..."))
    ask = wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "Copy"))
    check(ask is not None, "Copy... opens the dialog Copy")
    field = ask and find_role(ask, pyatspi.ROLE_TEXT, "Destination:")
    check(field is not None, "the Copy dialog has its Destination field")
    if field is None:
        return
    field.queryEditableText().setTextContents("to")
    press(find_role(ask, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    question = wait_for(lambda: find_role(app, pyatspi.ROLE_ALERT, "Confirm File Replacement"))
    check(question is not None, "the copy asks before it replaces the read-only file")
    progress = wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "Copying..."))
    check(progress is not None, "the copy dialog stands while the question is asked")
    if progress is not None:
        fields = {name: label_starting(progress, name + ": ") for name in ("State", "Source", "Destination")}
        check(fields["State"] == "State: Opening...", f"the copy dialog reads its state: {fields!r}")
        check((fields["Source"] or "").endswith("\\readme.txt"), f"the copy dialog reads its source: {fields!r}")
        check((fields["Destination"] or "").endswith("\\to\\readme.txt"),
              f"the copy dialog reads its destination: {fields!r}")
    if question is None:
        return
    press(find_role(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    check(wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "Copying...") is None), "the copy ends after Yes")
    with open(os.path.join(work, "TO", "README.TXT")) as file:
        replaced = file.read()
    check(replaced == "listed and stamped\n", f"Yes replaces the read-only file with the copy: {replaced!r}")


def check_menu(frame):
    bar = find_role(frame, pyatspi.ROLE_MENU_BAR)
    check(bar is not None, "the frame has a menu bar")
    if bar is None:
        return
    menus = children(bar)
    keys = {}
    check([m.name for m in menus] == [name for name, _ in EXPECTED_MENU], f"menus {[m.name for m in menus]}")
    for menu, (name, expected) in zip(menus, EXPECTED_MENU):
        popup = find_role(menu, pyatspi.ROLE_POPUP_MENU) or menu
        items = [child for child in children(popup)]
        shown = []
        for item in items:
            if item.getRole() == pyatspi.ROLE_SEPARATOR:
                shown.append(None)
            else:
                shown.append((item.name, item.getState().contains(pyatspi.STATE_SENSITIVE)))
                if item.name in STANDARD_KEYS:
                    keys[item.name] = key_binding(item)
        check(shown == expected, f"menu {name}: {shown}")
    check(keys == STANDARD_KEYS, f"the standard keys as the items' key bindings: {keys}")


def key_binding(item):
    try:
        action = item.queryAction()
    except NotImplementedError:
        return None
    return action.getKeyBinding(0) if action.nActions else None


def label_starting(node, start):
    return next((name for name in labels(node) if name.startswith(start)), None)


def check_enter(frame, display_env):
    """Down and Enter in Directories enter "sub", as a keyboard user browses; the default action
    of the directory above it goes back up."""
    if shutil.which("xdotool") is None:
        print("not checked: Enter in Directories (xdotool is not installed)")
        return
    directories = find_role(frame, pyatspi.ROLE_LIST, "Directories:")
    check(directories is not None and any(child.name == "sub" for child in children(directories)),
          "Directories lists sub")
    if directories is None:
        return
    # No window manager gives the frame the keyboard: it is given it, then the keys. Under load
    # the first try can come before the server has the frame's focus, so it is tried again.
    def give_focus():
        try:
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zarvo$", "windowfocus", "--sync"],
                           env=display_env, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=10)
        except subprocess.TimeoutExpired:
            pass
        directories.queryComponent().grabFocus()
        return wait_for(lambda: directories.getState().contains(pyatspi.STATE_FOCUSED), 2)

    check(wait_for(give_focus, 20), "Directories takes the focus")
    work_dir = label_starting(frame, "Current directory: ")
    subprocess.run(["xdotool", "key", "Down", "Return"], env=display_env, check=False)
    entered = wait_for(lambda: (label_starting(frame, "Current directory: ") or "").endswith("\\sub"))
    check(entered, f"Down and Enter in Directories enter sub: {label_starting(frame, 'Current directory: ')!r}")
    if not entered:
        return
    # The scan of sub has run when the totals say so.
    check(wait_for(lambda: label_starting(frame, "Totals: Total 1 File ( 4 Bytes )")),
          f"the totals read sub's one file: {label_starting(frame, 'Totals: ')!r}")
    items = children(directories)
    above = items[-2] if len(items) >= 2 else None  # the item above sub, which is last
    check(above is not None, "Directories lists the directory above sub")
    if above is not None:
        press(above)
        check(wait_for(lambda: label_starting(frame, "Current directory: ") == work_dir),
              f"the default action of the directory above enters it: {label_starting(frame, 'Current directory: ')!r}")


def item_named(frame, name):
    return find_role(frame, pyatspi.ROLE_MENU_ITEM, name)


def main():
    window_program = sys.argv[1]
    xvfb, display = start_xvfb("1024x768x24")
    if not display:
        print("skipped: Xvfb did not start")
        return 77
    work = tempfile.mkdtemp(prefix="zarvo-atspi-")
    listed = os.path.join(work, "README.TXT")
    with open(listed, "w") as file:
        file.write("listed and stamped\n")
    os.makedirs(os.path.join(work, "SUB"))
    # A read-only file in the copy's way: the copy asks before it replaces it.
    os.makedirs(os.path.join(work, "TO"))
    with open(os.path.join(work, "TO", "README.TXT"), "w") as file:
        file.write("in the way\n")
    os.chmod(os.path.join(work, "TO", "README.TXT"), 0o444)
    with open(os.path.join(work, "SUB", "INNER.TXT"), "w") as file:
        file.write("sub\n")
    old_time = 836438400  # 1996-07-04 00:00:00 UTC
    os.utime(listed, (old_time, old_time))
    env = window_environment(display, work)
    window = subprocess.Popen([window_program], env=env, cwd=work)
    try:
        unreachable = bus_unreachable()
        if unreachable:
            print(f"skipped: the accessibility bus cannot be reached ({unreachable})")
            return 77
        app = wait_for(application)
        check(app is not None, "zarvo-window appears on the accessibility bus as Zarvo")
        if app is None:
            return 1
        # A first start has no defaults file: not a fault, so no box stands before the window.
        frame = wait_for(lambda: find_role(app, pyatspi.ROLE_FRAME, "Zarvo"))
        check(frame is not None, "the frame is named Zarvo")
        if frame is None:
            return 1
        check(find_role(app, pyatspi.ROLE_ALERT) is None, "a first start shows no box")
        check_menu(frame)
        check_scan_and_stamp(frame, listed, old_time)
        check_file_dialogs(app, frame)
        check_copy_dialog(app, frame, work)
        check_enter(frame, env)
        # No window manager under this Xvfb: the frame stands where the program put it.
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check((extents.x, extents.y, extents.width, extents.height) == (212, 174, 600, 420),
              f"the frame stands at (212, 174), 600 x 420 on a 1024 x 768 screen: {extents}")

        press(item_named(frame, "About..."))
        about = wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "About Zarvo"))
        check(about is not None, "About... opens the About box")
        if about is not None:
            box = about.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check((box.x, box.y, box.width, box.height) == (372, 286, 270, 196),
                  f"the About box stands at (372, 286), 270 x 196: {box}")
            summary = wait_for(lambda: find_role(about, pyatspi.ROLE_LABEL, None) and next(
                (label for label in labels(about) if label.startswith("Win Version:  ")), None))
            check(summary is not None and "\nMemory:  " in summary,
                  f"the About box shows the summary: {summary!r} among {labels(about)!r}")
            ok = find_role(about, pyatspi.ROLE_PUSH_BUTTON, "Ok")
            check(ok is not None, "the About box has its Ok button")
            if ok is not None:
                press(ok)
                check(wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "About Zarvo") is None),
                      "Ok closes the About box")

        press(item_named(frame, "Exit     Alt+F4"))
        try:
            status = window.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"Exit ends the program with 0 (got {status})")
        return 1 if failures else 0
    finally:
        stop_all(window, xvfb, work)


def labels(node, depth=0):
    found = []
    if depth > 8:
        return found
    if node.getRole() == pyatspi.ROLE_LABEL:
        found.append(node.name)
    for child in children(node):
        found.extend(labels(child, depth + 1))
    return found


if __name__ == "__main__":
    sys.exit(main())
