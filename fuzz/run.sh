#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each (or those named as
# arguments: fuzz/run.sh settings backup) for a bounded time over its
# seeds (fuzz/corpus/TARGET) and what earlier runs found (build-fuzz/corpus/TARGET). One line
# per target gives the inputs tried; an input that breaks a target is kept, named, and fails the
# run once every target has had its turn.
#   ZARVO_FUZZ_SECONDS  time per target (default 15)
#   ZARVO_FUZZ_BUILD_DIR  build directory (default build-fuzz/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/ensure-packages.sh" --tests
build="${ZARVO_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${ZARVO_FUZZ_SECONDS:-15}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Configuring the fuzz build in $build" >&2
  CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -DZARVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$build" -j "${ZARVO_JOBS:-$(nproc)}" -- --no-print-directory 2>&1 \
  | { grep -v -E '^\[ *[0-9]+%\] Built target ' || true; } >&2

# A finding's stack with file and line.
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

faults=0
total=0
summary="$build/fuzz-summary.txt"
: >"$summary"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$top"/fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
  done
fi
for target in "${targets[@]}"; do
  seeds="$top/fuzz/corpus/$target"
  found="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$found" "$findings"
  log="$build/logs/$target.log"
  mkdir -p "$(dirname "$log")"
  # Paths are absolute: some targets change the working directory, as the program does.
  status=0
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$found" "$seeds" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=${runs:-0}
  total=$((total + runs))
  if [ "$status" -eq 0 ]; then
    line="fuzz $target: $runs inputs in ${seconds} s, no fault"
  else
    faults=$((faults + 1))
    line="fuzz $target: FAULT after $runs inputs (exit $status); the input is in $findings/, the log in $log"
    grep -E 'property broken|ERROR: |SUMMARY: ' "$log" | head -5 >&2 || true
  fi
  echo "$line" | tee -a "$summary"
done
echo "fuzzing: $total inputs over ${#targets[@]} targets, $faults with a fault" | tee -a "$summary"
[ "$faults" -eq 0 ]
