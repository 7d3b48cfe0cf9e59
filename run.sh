#!/usr/bin/env bash
# Builds the programs if needed (zarvo and zarvo-window: ./test.sh builds the rest), then runs zarvo
# with the arguments given. Installing and building report their progress on standard error, so
# standard output holds only what zarvo prints.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/build.sh" zarvo zarvo-window
exec "${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo" "$@"
