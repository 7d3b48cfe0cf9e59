#!/usr/bin/env bash
# Times `zarvo backup` as a whole process beside `stat -c '%n %Y' * > file`, which writes the same
# names and dates, in a directory of 1024 files and in one of 16384. Medians of interleaved pairs.
set -euo pipefail
source "$(dirname "$0")/common.sh"

types='*.txt;*.doc;*.c;*.h;*.exe;*.dat;*;*.bak'
for count in 1024 16384; do
  files="$root/files-$count"
  mkdir "$files"
  (cd "$files" && for n in $(seq 0 $((count - 1))); do printf 'f%05d.txt\0' "$n"; done | xargs -0 touch -m -d '1996-03-15 14:30:00')
  backup=("$zarvo" backup --yes --types "$types" "$files")
  "${backup[@]}" >/dev/null
  recorded=$(grep -c . "$files/zarvo.log" || true)
  [ "$recorded" -ge 1024 ] || { echo "backup_vs_stat: zarvo backup recorded $recorded of $count files" >&2; exit 1; }
  stat_files=(sh -c 'cd "$1" && exec stat -c "%n %Y" * > "$2"' sh "$files" "$root/stat-$count.out")
  read -r backup_s stat_s < <("$pair_timer" 21 -- "${backup[@]}" -- "${stat_files[@]}")
  awk -v a="$backup_s" -v b="$stat_s" -v n="$count" -v r="$recorded" 'BEGIN {
    printf "zarvo backup: %.2f ms   stat > file: %.2f ms   (medians of interleaved pairs, %d files, %d lines in zarvo.log)\n", a * 1000, b * 1000, n, r
  }'
  report_ratio "backup/stat $count files" "$backup_s" "$stat_s" 1.2
  rm -rf "$files"
done
