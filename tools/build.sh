#!/usr/bin/env bash
# Configures once, then builds incrementally into build/: the targets named, or everything.
# The configure and build progress goes to standard error; the lines for targets already up to
# date are left out, so a build with nothing to do is silent.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/ensure-packages.sh"
build="${ZARVO_BUILD_DIR:-$top/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Configuring the build in $build" >&2
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$(nproc)" ${targets[@]+"${targets[@]}"} -- --no-print-directory 2>&1 \
  | { grep -v -E '^\[ *[0-9]+%\] Built target ' || true; } >&2
