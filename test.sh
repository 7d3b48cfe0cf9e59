#!/usr/bin/env bash
# Builds everything (the program, the tests and the benchmarks) and runs every test, then each
# fuzz target for a bounded time (fuzz/run.sh); then builds the program and the tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, see tools/build.sh) and runs every
# test there as well. Progress and test output go to standard error; standard output holds the
# summary that ends a run that passed.
#
# The summary: each part of the run that has a figure to show leaves it as one line of plain text
# in build/summary.d/<part>.txt (in CMake: ${CMAKE_BINARY_DIR}/summary.d). This script empties
# that directory first and at the end prints the tests passed in each build, then every other
# line there in the order of the file names, so only what this run found is said. The parts' runs
# in build-asan/ leave theirs in build-asan/summary.d, which is not printed: they repeat the first.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="${ZARVO_BUILD_DIR:-$top/build}"
summary="$build/summary.d"
# Both trees are built with every warning in the program's own code an error (see tools/build.sh).
export ZARVO_WERROR=ON

# run_suite PART DIR TITLE: runs the whole suite in DIR, then leaves PART's line: how many tests
# passed there and how many were skipped. A failing test ends this script.
run_suite() {
  local log="$summary/.$1.log" total skipped
  rm -rf "$2/summary.d" "$2/anomaly" # the figures of this run only
  mkdir -p "$summary"
  echo "Running the tests in $2" >&2
  (cd "$2" && ctest --output-on-failure -j "$(nproc)") 2>&1 | tee "$log" >&2
  total=$(sed -n 's/^.* tests failed out of \([0-9]*\)$/\1/p' "$log")
  skipped=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log" || true)
  echo "$3: $((total - skipped)) tests passed, $skipped skipped" >"$summary/$1.txt"
  rm -f "$log"
}

"$top/tools/ensure-packages.sh" --tests
"$top/tools/build.sh"
run_suite tests-build "$build" "Normal build"
# The anomaly test leaves one file per command: the calls it failed in turn, and the calls made.
if compgen -G "$build/anomaly/*.txt" >/dev/null; then
  awk '{ failed += $1 } END { printf "anomaly: %d calls failed in turn over %d commands, nothing lost\n", failed, NR }' \
    "$build"/anomaly/*.txt >"$summary/anomaly.txt"
fi
# The fuzz targets' lines go with the progress; their last, the total, is the figure.
"$top/fuzz/run.sh" | tee "$summary/.fuzz.log" >&2
tail -n 1 "$summary/.fuzz.log" >"$summary/fuzz.txt"
rm -f "$summary/.fuzz.log"

"$top/tools/build.sh" --sanitize
run_suite tests-sanitizers "$build-asan" "Under AddressSanitizer and UndefinedBehaviorSanitizer"

echo "Summary:"
for part in "$summary"/tests-*.txt; do
  sed 's/^/  /' "$part"
done
for part in "$summary"/*.txt; do
  case "$(basename "$part")" in
    tests-*) ;;
    *) sed 's/^/  /' "$part" ;;
  esac
done
