#!/usr/bin/env bash
# Builds, then runs every benchmark binary (*_bench), every comparison script (*_vs_*.sh) and the
# window's start-up (window_start.sh), and ends with every ratio beside its goal, PASS or MISS.
# A missed goal is a result, not a failure: the run fails only when a benchmark cannot be run.
# The scripts find the program through $ZARVO and work under the build directory, on the disk.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
export ZARVO_BUILD_DIR="${ZARVO_BUILD_DIR:-$top/build}"
"$top/tools/build.sh" >/dev/null
export ZARVO="$ZARVO_BUILD_DIR/shell/zarvo"
df -h "$ZARVO_BUILD_DIR" | awk 'NR == 2 { print "disk under the build directory: " $4 " free of " $2 }'

status=0
ratios=()
for source in "$here"/*_bench.cpp; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .cpp)
  echo "== $name"
  "$ZARVO_BUILD_DIR/bench/$name" || status=1
done
for script in "$here"/*_vs_*.sh "$here"/window_start.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script")"
  started=$SECONDS
  output=$(bash "$script") || { status=1; ratios+=("$(basename "$script"): could not be run"); }
  echo "$output"
  echo "($((SECONDS - started)) s)"
  while IFS= read -r line; do ratios+=("$line"); done < <(grep '^ratio ' <<<"$output" || true)
done
echo "== ratios"
printf '%s\n' "${ratios[@]}"
exit $status
