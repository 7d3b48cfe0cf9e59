#!/usr/bin/env bash
# Builds everything (the program, the tests and the benchmarks) and runs every test; then builds
# the program and the tests again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/,
# see tools/build.sh) and runs every test there as well. Progress and test output go to standard
# error; standard output holds the summary that ends a run that passed.
#
# The summary: each part of this run that has a figure to show writes it, one line of plain text,
# to "$ZARVO_SUMMARY_DIR/<part>.txt". This script exports ZARVO_SUMMARY_DIR (build/summary.d),
# empties it first and prints every file there at the end in the order of their names, so only
# what this run wrote is said. Where the variable is unset or empty (a part run on its own, or the
# suite's second run in build-asan/, whose figures would repeat the first), a part writes nothing.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="${ZARVO_BUILD_DIR:-$top/build}"
summary="$build/summary.d"
rm -rf "$summary"
mkdir -p "$summary"
export ZARVO_SUMMARY_DIR="$summary"

# run_suite PART DIR TITLE: runs the whole suite in DIR, then leaves PART's line: how many tests
# passed there and how many were skipped. A failing test ends this script.
run_suite() {
  local log="$summary/.$1.log" total skipped
  echo "Running the tests in $2" >&2
  (cd "$2" && ctest --output-on-failure -j "$(nproc)") 2>&1 | tee "$log" >&2
  total=$(sed -n 's/^.* tests failed out of \([0-9]*\)$/\1/p' "$log")
  skipped=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log" || true)
  echo "$3: $((total - skipped)) tests passed, $skipped skipped" >"$summary/$1.txt"
  rm -f "$log"
}

"$top/tools/build.sh"
run_suite tests-build "$build" "Normal build"

"$top/tools/build.sh" --sanitize
ZARVO_SUMMARY_DIR='' run_suite tests-sanitizers "$build-asan" "Under AddressSanitizer and UndefinedBehaviorSanitizer"

echo "Summary:"
for part in "$summary"/*.txt; do
  sed 's/^/  /' "$part"
done
