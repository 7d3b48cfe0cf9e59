#!/usr/bin/env bash
# Configures once, then builds incrementally into build/: the targets named, or everything.
# With --sanitize first, the tree is build-asan/ beside it instead: the program and the tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, at -O1 with line tables only (half the compile
# time of -O2 -g, whole stack traces still), and without the benchmarks. test.sh builds it, run.sh
# never does.
# With ZARVO_WERROR=ON in the environment (test.sh sets it) every warning in the program's own code
# is an error; a tree configured without it is configured again to hold it from then on.
# The configure and build progress goes to standard error; the lines for targets already up to
# date are left out, so a build with nothing to do is silent.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/ensure-packages.sh"
build="${ZARVO_BUILD_DIR:-$top/build}"
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1-}" = --sanitize ]; then
  shift
  build="$build-asan"
  configure+=(-DZARVO_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1")
fi
werror_missing=false
if [ "${ZARVO_WERROR-}" = ON ]; then
  configure+=(-DZARVO_WERROR=ON)
  grep -qx 'ZARVO_WERROR:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null || werror_missing=true
fi
if [ ! -f "$build/CMakeCache.txt" ] || $werror_missing; then
  echo "Configuring the build in $build" >&2
  cmake -S "$top" -B "$build" "${configure[@]}" >&2
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$(nproc)" ${targets[@]+"${targets[@]}"} -- --no-print-directory 2>&1 \
  | { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic MOC for target) ' || true; } >&2
