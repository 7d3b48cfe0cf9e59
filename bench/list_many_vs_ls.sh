#!/usr/bin/env bash
# Times `zarvo list` of a directory of 100,000 files, which the command line lists whole, beside
# `ls -l` and list_limit (getdents64, then a statx and an lgetxattr a file), in each of the four
# orders; and the most memory each holds, where /usr/bin/time can say. Medians of interleaved pairs.
set -euo pipefail
source "$(dirname "$0")/common.sh"

count=100000
# Mixed extensions, sizes and dates, as in the run of 1024, made in batches.
seq 0 $((count - 1)) | awk '{
  split("txt doc c h exe dat - bak", exts, " ")
  ext = exts[NR % 8 + 1]
  printf "f%06d%s\n", ($1 * 7919) % 1000003, ext == "-" ? "" : "." ext
}' >"$root/names"
(cd "$dir" && xargs -a "$root/names" touch)
for group in $(seq 0 6); do
  awk -v g="$group" 'NR % 7 == g' "$root/names" | (cd "$dir" && xargs truncate -s $((group * 131)))
done
for group in $(seq 0 96); do
  awk -v g="$group" 'NR % 97 == g' "$root/names" \
    | (cd "$dir" && xargs touch -m -d "@$((820000000 + group * 86400 + (group % 13) * 60))")
done
[ "$("$zarvo" list "$dir" | wc -l)" -eq $((count + 2)) ] \
  || { echo "list_many_vs_ls: zarvo list did not list $count files" >&2; exit 1; }

runs=11
read -r zarvo_limit_s limit_s < <("$pair_timer" $runs -- "$zarvo" list "$dir" -- "$bench_bin/list_limit" "$dir")
read -r zarvo_ls_s ls_s < <("$pair_timer" $runs -- "$zarvo" list "$dir" -- ls -l "$dir")
awk -v a="$zarvo_limit_s" -v b="$limit_s" -v c="$zarvo_ls_s" -v d="$ls_s" -v n="$count" 'BEGIN {
  printf "zarvo list: %.1f ms   list_limit: %.1f ms   (medians of interleaved pairs, %d files)\n", a * 1000, b * 1000, n
  printf "zarvo list: %.1f ms   ls -l: %.1f ms\n", c * 1000, d * 1000
}'
for order in type size date; do
  read -r order_s ls_order_s < <("$pair_timer" $runs -- "$zarvo" list --sort "$order" "$dir" -- ls -l "$dir")
  awk -v o="$order" -v a="$order_s" -v b="$ls_order_s" 'BEGIN {
    printf "zarvo list --sort %s: %.1f ms   ls -l: %.1f ms\n", o, a * 1000, b * 1000
  }'
done
if [ -x /usr/bin/time ]; then
  zarvo_kb=$(/usr/bin/time -f %M "$zarvo" list "$dir" 2>&1 >/dev/null | tail -n1)
  ls_kb=$(/usr/bin/time -f %M ls -l "$dir" 2>&1 >/dev/null | tail -n1)
  echo "most memory held: zarvo list $zarvo_kb KB, ls -l $ls_kb KB"
fi
report_ratio "list/ls -l, $count files" "$zarvo_ls_s" "$ls_s" 1.0
report_ratio "list/list_limit, $count files" "$zarvo_limit_s" "$limit_s" 1.5
