#!/usr/bin/env bash
# Runs orca_window.py on its own session bus; skipped (77) where the tools to do so are missing.
set -uo pipefail
for tool in Xvfb dbus-run-session /usr/bin/python3 orca openbox xdotool speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
dbus-run-session -- true 2>/dev/null || { echo "skipped: a session bus cannot be started here"; exit 77; }
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca_window.py" "$@" 2> >(grep -v -E 'dbus-daemon|SpiRegistry|XDG_RUNTIME_DIR|XGetWindowProperty' >&2)
