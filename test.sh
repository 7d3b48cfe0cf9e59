#!/usr/bin/env bash
# Builds everything (the program, the tests and the benchmarks), runs every test, then runs
# each fuzz target for a bounded time (fuzz/run.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/ensure-packages.sh" --tests
"$top/tools/build.sh"
cd "${ZARVO_BUILD_DIR:-$top/build}"
rm -rf anomaly # the figures of this run only
ctest --output-on-failure -j "$(nproc)"
# The anomaly test leaves one file per command: the calls it failed in turn, and the calls made.
if compgen -G "anomaly/*.txt" >/dev/null; then
    awk '{ failed += $1 } END { printf "anomaly: %d calls failed in turn over %d commands, nothing lost\n", failed, NR }' anomaly/*.txt
fi
"$top/fuzz/run.sh"
