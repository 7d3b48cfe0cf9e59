#!/usr/bin/env bash
# Builds, then runs every benchmark binary (*_bench), every comparison script (*_vs_*.sh) and the
# window's start-up (window_start.sh).
# The scripts find the program through $ZARVO.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
export ZARVO_BUILD_DIR="${ZARVO_BUILD_DIR:-$top/build}"
"$top/tools/build.sh" >/dev/null
export ZARVO="$ZARVO_BUILD_DIR/shell/zarvo"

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
  output=$(bash "$script") || status=1
  echo "$output"
  while IFS= read -r line; do ratios+=("$line"); done < <(grep '^ratio ' <<<"$output" || true)
done
echo "== ratios"
printf '%s\n' "${ratios[@]}"
exit $status
