#!/usr/bin/env bash
# on_own_bus.sh SCRIPT.py ARGS...: runs a window test over the accessibility bus on a session bus
# of its own, with a runtime directory of its own; skipped (77) where the tools are missing.
# The accessibility bus's socket lives in the runtime directory under a fixed name, so two such
# tests sharing one (or the user's cache, where none is set) take each other's bus.
set -uo pipefail
for tool in Xvfb dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
dbus-run-session -- true 2>/dev/null || { echo "skipped: a session bus cannot be started here"; exit 77; }
runtime=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-bus-XXXXXX") || exit 1
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
script=$1
shift
XDG_RUNTIME_DIR=$runtime dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/$script" "$@" \
  2> >(grep -v -E 'dbus-daemon|SpiRegistry|XDG_RUNTIME_DIR|XGetWindowProperty' >&2)
