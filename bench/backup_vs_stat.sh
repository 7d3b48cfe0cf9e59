#!/usr/bin/env bash
# Times `zarvo backup` as a whole process beside `stat -c '%n %Y' ... > file`, which writes the same
# names and dates (medians of interleaved pairs): 1024 files in a directory of 1024, and 1024 in a
# directory of 16384 (the list holds at most 1024: the types select them, the stat names them by
# the same mask).
set -euo pipefail
source "$(dirname "$0")/common.sh"

for count in 1024 16384; do
  files="$root/files-$count"
  mkdir "$files"
  (cd "$files" && seq -f 'f%05g.txt' 0 1023 | xargs touch -m -d '1996-03-15 14:30:00')
  [ "$count" -gt 1024 ] && (cd "$files" && seq -f 'k%05g.dat' 1024 $((count - 1)) | xargs touch)
  backup=("$zarvo" backup --yes --types '*.txt' "$files")
  "${backup[@]}" >/dev/null 2>&1
  grep -q 'f01023' "$files/zarvo.log" 2>/dev/null \
    || { echo "backup_vs_stat: zarvo backup did not record the 1024 files of $count" >&2; exit 1; }
  stat_files=(sh -c 'cd "$1" && exec stat -c "%n %Y" *.txt > "$2"' sh "$files" "$root/stat-$count.out")
  read -r backup_s stat_s < <("$pair_timer" 21 -- "${backup[@]}" -- "${stat_files[@]}")
  awk -v a="$backup_s" -v b="$stat_s" -v n="$count" 'BEGIN {
    printf "zarvo backup: %.2f ms   stat > file: %.2f ms   (medians of interleaved pairs, 1024 files in %d)\n", a * 1000, b * 1000, n
  }'
  report_ratio "backup/stat 1024 files in $count" "$backup_s" "$stat_s" 1.2
  rm -rf "$files"
done
