#!/usr/bin/env bash
# Formats the tracked C++ sources in place with .clang-format (Debian's clang-format 14); with
# --check changes nothing and lists each departure, failing when there is one (the `formatting`
# test runs that, once ZARVO_CHECK_FORMAT=ON).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
format=$(command -v clang-format-14 || command -v clang-format) || { echo "format.sh: no clang-format (apt-get install clang-format-14)" >&2; exit 1; }
mode=(-i)
case "${1-}" in
  --check) mode=(--dry-run --Werror) ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
cd "$top"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 "$format" --style=file "${mode[@]}"
