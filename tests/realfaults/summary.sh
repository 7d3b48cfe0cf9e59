#!/bin/sh
# One line of figures for the summary of ./test.sh: the real faults tried (full disk, read-only
# mount, another user's files, entries changed since the listing) and the command-line tests run
# as user 65534, read from the reports those runs left in RESULTS_DIR.
# Usage: summary.sh RESULTS_DIR LINE_FILE
set -eu
results=$1
line=$2
mkdir -p "$(dirname "$line")"
# count PATTERN DIR: occurrences of PATTERN in the reports below DIR (a parameterised test's
# report lies in a directory of its own), 0 without any.
count() {
  [ -d "$2" ] || { echo 0; return; }
  find "$2" -name '*.xml' -exec cat {} + | grep -o "$1" | wc -l
}
faults=$(count '<testcase ' "$results/realfaults")
faults_skipped=$(count 'result="skipped"' "$results/realfaults")
faults_failed=$(count '<failure ' "$results/realfaults")
if [ "$(id -u)" != 0 ]; then
  nobody="not root, so the normal run of the command-line tests is the unprivileged one"
elif ls "$results"/unprivileged/*.xml >/dev/null 2>&1; then
  programs=$(ls "$results"/unprivileged/*.xml | wc -l)
  ran=$(count '<testcase ' "$results/unprivileged")
  skipped=$(count 'result="skipped"' "$results/unprivileged")
  failed=$(count '<failure ' "$results/unprivileged")
  nobody="$programs test programs rerun as user 65534: $ran tests, $skipped skipped, $failed failures"
else
  nobody="the command-line tests were not rerun as user 65534 (see the unprivileged.* tests)"
fi
echo "Real faults: $faults tried (full disk, read-only mount, another user's files, entries changed since the listing), $faults_skipped skipped, $faults_failed failures; $nobody" >"$line"
cat "$line"
