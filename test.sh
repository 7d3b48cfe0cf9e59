#!/usr/bin/env bash
# Builds everything (the program, the tests and the benchmarks), then runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/ensure-packages.sh" --tests
"$top/tools/build.sh"
cd "${ZARVO_BUILD_DIR:-$top/build}"
ctest --output-on-failure -j "$(nproc)"
