#!/usr/bin/env bash
# Times `zarvo stamp` of 1024 files as a whole process beside the least such a stamp can cost
# (stamp_limit: getdents64, then a utimensat a file on the snapshot's threads) and beside
# `touch -m -d` of the same files; then `zarvo restore` of the same 1024 files beside the stamp.
# Medians of interleaved pairs; every run of a restore or a stamp finds every file at another date.
set -euo pipefail
source "$(dirname "$0")/common.sh"

for n in "${!bench_names[@]}"; do
  name=${bench_names[$n]}
  : > "$name"
  touch -m -d "@$((820000000 + (n % 97) * 86400 + (n % 13) * 60))" "$name"
done
# The masks of the 1024 files and not zarvo.log, which would make the list one too long.
masks=('*.txt' '*.doc' '*.c' '*.h' '*.exe' '*.dat' '*' '*.bak')
# The backup records those dates; zarvo.log itself is not one of the 1024.
"$zarvo" backup --yes --types "$(IFS=';'; echo "${masks[*]}")" "$dir" >/dev/null 2>&1
[ "$(grep -c . "$dir/zarvo.log" 2>/dev/null || true)" -ge 1024 ] \
  || { echo "stamp_vs_limit: zarvo backup did not record 1024 files" >&2; exit 1; }
mv "$dir/zarvo.log" "$root/zarvo.log"

stamp=("$zarvo" stamp --dir "$dir" --date 3-15-1996 --time 2:30:00 --pm "${masks[@]}")
limit=("$bench_bin/stamp_limit" "$dir" "$(date -d '1996-03-15 14:30:00' +%s)")
touch_files=(touch -m -d '1996-03-15 14:30:00' "${bench_names[@]}")
export BENCH_DIR="$dir"
other_date='touch -m -d "2001-07-04 09:00:00" "$BENCH_DIR"/*'

# Check that every file is stamped before timing it.
sh -c "$other_date"
"${stamp[@]}" >/dev/null
[ "$(find "$dir" -type f ! -newermt '1996-03-15 14:30:01' | wc -l)" -eq 1024 ] \
  || { echo "stamp_vs_limit: zarvo stamp did not stamp 1024 files" >&2; exit 1; }

read -r stamp_limit_s limit_s < <("$pair_timer" 41 --before "$other_date" -- "${stamp[@]}" -- "${limit[@]}")
read -r stamp_touch_s touch_s < <("$pair_timer" 41 --before "$other_date" -- "${stamp[@]}" -- "${touch_files[@]}")

cp "$root/zarvo.log" "$dir/zarvo.log"
restore=("$zarvo" restore "$dir")
sh -c "$other_date"
"${restore[@]}" >/dev/null
[ "$(find "$dir" -type f -newermt '2000-01-01' | wc -l)" -le 1 ] \
  || { echo "stamp_vs_limit: zarvo restore did not put back 1024 dates" >&2; exit 1; }
read -r restore_s stamp_s < <("$pair_timer" 41 --before "$other_date" -- "${restore[@]}" -- "${stamp[@]}")

awk -v a="$stamp_limit_s" -v b="$limit_s" -v c="$stamp_touch_s" -v d="$touch_s" -v e="$restore_s" -v f="$stamp_s" 'BEGIN {
  printf "zarvo stamp: %.2f ms   stamp_limit: %.2f ms   (medians of interleaved pairs, 1024 files)\n", a * 1000, b * 1000
  printf "zarvo stamp: %.2f ms   touch -m -d: %.2f ms\n", c * 1000, d * 1000
  printf "zarvo restore: %.2f ms   zarvo stamp: %.2f ms\n", e * 1000, f * 1000
}'
report_ratio "stamp/stamp_limit (getdents + utimensat, same threads)" "$stamp_limit_s" "$limit_s" 1.5
report_ratio "stamp/touch" "$stamp_touch_s" "$touch_s" 1.0
report_ratio "restore/stamp 1024 files" "$restore_s" "$stamp_s" 1.2
