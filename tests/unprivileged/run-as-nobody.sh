#!/bin/sh
# Runs one test program as the unprivileged user 65534 with a home, a configuration directory, a
# state directory and a TMPDIR of its own, so that permission faults root never meets are reached. Exit 77: skipped.
# Usage: run-as-nobody.sh RESULTS_DIR TEST_PROGRAM [ARGS...]
set -eu
results=$1
program=$2
shift 2
name=$(basename "$program")
if [ "$(id -u)" != 0 ]; then
  echo "not root: the normal run of $name is already the unprivileged one"
  exit 77
fi
setpriv=$(command -v setpriv || true)
if [ -z "$setpriv" ]; then
  echo "setpriv is missing (util-linux): $name is not run as user 65534"
  exit 77
fi
as_nobody() { "$setpriv" --reuid=65534 --regid=65534 --clear-groups "$@"; }
if ! as_nobody test -x "$program"; then
  echo "user 65534 cannot reach $program: build where others may read to run it unprivileged"
  exit 77
fi
mkdir -p "$results"
chmod 0755 "$results"
base=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-nobody-XXXXXX")
trap 'rm -rf "$base"' EXIT
mkdir "$base/home" "$base/config" "$base/state" "$base/tmp"
chown -R 65534:65534 "$base"
chmod 0755 "$base"
# The report is written by user 65534, then kept by root beside the other results.
status=0
(cd "$base/home" && as_nobody env HOME="$base/home" XDG_CONFIG_HOME="$base/config" XDG_STATE_HOME="$base/state" TMPDIR="$base/tmp" \
  "$program" --gtest_output="xml:$base/tmp/report.xml" "$@") || status=$?
cp "$base/tmp/report.xml" "$results/$name.xml" 2>/dev/null || true
exit "$status"
