#!/usr/bin/env bash
# Builds if needed, then runs zarvo with the arguments given.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/build.sh" >/dev/null
exec "${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo" "$@"
