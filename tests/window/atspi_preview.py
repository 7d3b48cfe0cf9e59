#!/usr/bin/python3
# The change preview as a screen reader reads it over AT-SPI: Entries > "Shift Dates..." over a
# selected file, the offset typed into its question, then the preview read row by row through
# its table (each cell's text under its column's name), and Cancel leaving the file as it was.
# Runs under its own Xvfb; exit 77 when the accessibility bus cannot be reached.
import os
import subprocess
import sys
import tempfile

from atspi_support import (application, bus_unreachable, check, children, failures, find_role, press, pyatspi,
                           select_file, start_xvfb, stop_all, wait_for, window_environment)

OLD_TIME = 836475630  # 1996-07-04 10:20:30 UTC


def read_rows(table):
    """The table as a screen reader reads it: the column names, then each row's cells."""
    cells = table.queryTable()
    columns = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]
    return columns, rows


def main():
    window_program = sys.argv[1]
    xvfb, display = start_xvfb("1024x768x24")
    if not display:
        print("skipped: Xvfb did not start")
        return 77
    work = tempfile.mkdtemp(prefix="zarvo-atspi-preview-")
    for name in ("README.TXT", "NOTES.TXT"):
        path = os.path.join(work, name)
        with open(path, "w") as file:
            file.write(name + "\n")
        os.utime(path, (OLD_TIME, OLD_TIME))
    window = subprocess.Popen([window_program], env=window_environment(display, work, TZ="UTC"), cwd=work)
    try:
        unreachable = bus_unreachable()
        if unreachable:
            print(f"skipped: the accessibility bus cannot be reached ({unreachable})")
            return 77
        app = wait_for(application)
        if not check(app is not None, "zarvo-window appears on the accessibility bus"):
            return 1
        frame = wait_for(lambda: find_role(app, pyatspi.ROLE_FRAME, "Zarvo"))
        if not check(frame is not None, "the frame is named Zarvo"):
            return 1
        if not check(select_file(frame, "readme.txt"), "readme.txt is selected"):
            return 1
        press(find_role(frame, pyatspi.ROLE_MENU_ITEM, "Shift Dates..."))
        ask = wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "Shift Dates"))
        field = ask and find_role(ask, pyatspi.ROLE_TEXT, "Offset:")
        if not check(field is not None, "Shift Dates... asks the offset in a field named Offset:"):
            return 1
        field.queryEditableText().setTextContents("+1h")
        press(find_role(ask, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        preview = wait_for(lambda: (lambda d: d if d and find_role(d, pyatspi.ROLE_TABLE, "Changes") else None)(
            find_role(app, pyatspi.ROLE_DIALOG, "Shift Dates")))
        if not check(preview is not None, "OK opens the preview, titled Shift Dates, with its table Changes"):
            return 1
        table = find_role(preview, pyatspi.ROLE_TABLE, "Changes")
        columns, rows = read_rows(table)
        check(columns == ["Name", "Before", "After", "Note"], f"the preview's columns: {columns}")
        check(rows == [["readme.txt", "1996-07-04 10:20:30.000000000 +00:00", "1996-07-04 11:20:30.000000000 +00:00", ""]],
              f"the preview's one row reads the file with its old and new time: {rows}")
        first = table.queryTable().getAccessibleAt(0, 0)
        check(first.getState().contains(pyatspi.STATE_SELECTED), "the first row is selected, where reading starts")
        labels = [child.name for child in children(preview) if child.getRole() == pyatspi.ROLE_LABEL]
        check("1 file to change:" in labels, f"the preview says how many files change: {labels}")
        cancel = find_role(preview, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
        check(find_role(preview, pyatspi.ROLE_PUSH_BUTTON, "OK") is not None and cancel is not None,
              "the preview has OK and Cancel")
        if cancel is not None:
            press(cancel)
            check(wait_for(lambda: find_role(app, pyatspi.ROLE_DIALOG, "Shift Dates") is None), "Cancel closes the preview")
        check(os.stat(os.path.join(work, "README.TXT")).st_mtime == OLD_TIME, "Cancel leaves the file's time")
        return 1 if failures else 0
    finally:
        stop_all(window, xvfb, work)


if __name__ == "__main__":
    sys.exit(main())
