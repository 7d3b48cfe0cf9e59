#!/usr/bin/env bash
# Times `zarvo list` as a whole process beside the least such a listing can cost (list_limit:
# getdents64, then a statx and an lgetxattr a file on the snapshot's threads) and beside `ls -l`,
# on the same directory of 1024 files. Medians of interleaved pairs.
set -euo pipefail
source "$(dirname "$0")/common.sh"

for n in "${!bench_names[@]}"; do
  name=${bench_names[$n]}
  head -c $(((n * 131) % 7000)) /dev/zero > "$name"
  touch -m -d "@$((820000000 + (n % 97) * 86400 + (n % 13) * 60))" "$name"
done
# Check the listing is whole before timing it.
[ "$("$zarvo" list "$dir" | wc -l)" -eq 1026 ] || { echo "list_vs_ls: zarvo list did not list 1024 files" >&2; exit 1; }
[ "$("$bench_bin/list_limit" "$dir" | wc -l)" -eq 1024 ] || { echo "list_vs_ls: list_limit did not list 1024 files" >&2; exit 1; }

read -r zarvo_limit_s limit_s < <("$pair_timer" 41 -- "$zarvo" list "$dir" -- "$bench_bin/list_limit" "$dir")
read -r zarvo_ls_s ls_s < <("$pair_timer" 41 -- "$zarvo" list "$dir" -- ls -l "$dir")
awk -v a="$zarvo_limit_s" -v b="$limit_s" -v c="$zarvo_ls_s" -v d="$ls_s" 'BEGIN {
  printf "zarvo list: %.2f ms   list_limit: %.2f ms   (medians of interleaved pairs, 1024 files)\n", a * 1000, b * 1000
  printf "zarvo list: %.2f ms   ls -l: %.2f ms\n", c * 1000, d * 1000
}'
report_ratio "list/list_limit (getdents + statx + getxattr, same threads)" "$zarvo_limit_s" "$limit_s" 1.2
report_ratio "list/ls -l" "$zarvo_ls_s" "$ls_s" 1.0
