#!/usr/bin/env bash
# ManualRender.sh PAGE...: each page renders through man(1) and groff with every warning on and
# says nothing on standard error, and mandoc's lint finds nothing in it. Without mandoc the test
# is skipped (status 77); tools/ensure-packages.sh --tests installs it.
set -uo pipefail
faults=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
say() { printf '%s: %s\n' "$1" "$2"; faults=$((faults + 1)); }
for page in "$@"; do
  rendered=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$errors")
  status=$?
  [ $status -eq 0 ] || say "$page" "man -l ended with status $status"
  [ -s "$errors" ] && say "$page" "man -l warns: $(cat "$errors")"
  grep -q '^NAME' <<<"$rendered" || say "$page" "man -l renders no NAME section"
  warnings=$(groff -man -ww -z "$page" 2>&1) || say "$page" "groff failed"
  [ -n "$warnings" ] && say "$page" "groff warns: $warnings"
done
if ! command -v mandoc >/dev/null; then
  [ $faults -eq 0 ] || exit 1
  echo "mandoc is not installed: its lint is skipped"
  exit 77
fi
lint=$(mandoc -Tlint -W style "$@" 2>&1) || say "mandoc" "-Tlint: $lint"
[ $faults -eq 0 ] && echo "$# pages render without a warning"
[ $faults -eq 0 ]
