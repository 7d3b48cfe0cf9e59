#!/usr/bin/env bash
# Times `zarvo list` as a whole process beside `ls -l` on the same directory of 1024 files.
# Medians of interleaved pairs. Goal: zarvo list no slower than ls -l (ratio <= 1).
set -euo pipefail
source "$(dirname "$0")/common.sh"

for n in "${!bench_names[@]}"; do
  name=${bench_names[$n]}
  head -c $(((n * 131) % 7000)) /dev/zero > "$name"
  touch -m -d "@$((820000000 + (n % 97) * 86400 + (n % 13) * 60))" "$name"
done
# Check the listing is whole before timing it.
[ "$("$zarvo" list "$dir" | wc -l)" -eq 1026 ] || { echo "list_vs_ls: zarvo list did not list 1024 files" >&2; exit 1; }

read -r zarvo_median ls_median < <(medians_of_pairs "$zarvo" list "$dir" -- ls -l "$dir")
awk -v z="$zarvo_median" -v l="$ls_median" 'BEGIN {
  printf "zarvo list: %.2f ms   ls -l: %.2f ms   (medians of interleaved pairs)\n", z * 1000, l * 1000
  printf "ratio list/ls: %.2f (goal <= 1)\n", z / l
}'
