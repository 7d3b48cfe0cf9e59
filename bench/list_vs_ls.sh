#!/usr/bin/env bash
# Times `zarvo list` as a whole process beside `ls -l` on the same directory of 1024 files.
# Goal: zarvo list no slower than ls -l (ratio <= 1).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
zarvo="${ZARVO:-${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo}"
[ -x "$zarvo" ] || { echo "list_vs_ls: no zarvo at $zarvo (run bench/run.sh)" >&2; exit 1; }

root=$(mktemp -d /tmp/zarvo-list-bench-XXXXXX)
trap 'rm -rf "$root"' EXIT
export XDG_CONFIG_HOME="$root/config"
dir="$root/files"
mkdir -p "$XDG_CONFIG_HOME" "$dir"
exts=(txt doc c h exe dat "" bak)
for n in $(seq 0 1023); do
  ext=${exts[$((n % 8))]}
  name=$(printf 'f%05d' $(((n * 7919) % 100000)))${ext:+.$ext}
  head -c $(((n * 131) % 7000)) /dev/zero > "$dir/$name"
  touch -m -d "@$((820000000 + (n % 97) * 86400 + (n % 13) * 60))" "$dir/$name"
done
# Check the listing is whole before timing it.
[ "$("$zarvo" list "$dir" | wc -l)" -eq 1026 ] || { echo "list_vs_ls: zarvo list did not list 1024 files" >&2; exit 1; }

if ! command -v hyperfine >/dev/null && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq hyperfine >/dev/null 2>&1 || true
fi

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 5 --min-runs 50 --export-csv "$root/times.csv" \
    -n "zarvo list" "$zarvo list $dir" -n "ls -l" "ls -l $dir" >&2
  # The mean of each command, in seconds, in the order given.
  zarvo_mean=$(awk -F, 'NR == 2 { print $2 }' "$root/times.csv")
  ls_mean=$(awk -F, 'NR == 3 { print $2 }' "$root/times.csv")
else
  runs=100
  time_of() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$@" >/dev/null; done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v runs=$runs 'BEGIN { printf "%.6f", ns / runs / 1e9 }'
  }
  zarvo_mean=$(time_of "$zarvo" list "$dir")
  ls_mean=$(time_of ls -l "$dir")
fi
awk -v z="$zarvo_mean" -v l="$ls_mean" 'BEGIN {
  printf "zarvo list: %.2f ms   ls -l: %.2f ms   ratio zarvo/ls: %.2f (goal <= 1)\n", z * 1000, l * 1000, z / l
}'
