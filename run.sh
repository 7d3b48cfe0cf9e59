#!/usr/bin/env bash
# Builds if needed, then runs zarvo with the arguments given. The build speaks only when it fails.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$top/tools/build.sh" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec "${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo" "$@"
