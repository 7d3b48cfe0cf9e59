#!/usr/bin/env bash
# Times `zarvo stamp` on 1024 files as a whole process beside `touch -m -d` over the same files
# (medians of interleaved pairs), and a backup plus a restore of the same 1024 entries.
# Goal: zarvo stamp no slower than touch (ratio <= 1).
set -euo pipefail
source "$(dirname "$0")/common.sh"

for name in "${bench_names[@]}"; do : > "$name"; done

stamp=("$zarvo" stamp --dir "$dir" --date 3-15-1996 --time 2:30:00 --pm '*.*')
touch_files=(touch -m -d '1996-03-15 14:30:00' "${bench_names[@]}")
other_date=(touch -m -d '2001-07-04 09:00:00' "${bench_names[@]}")

# Check that every file is stamped before timing it.
"${other_date[@]}"
"${stamp[@]}"
[ "$(find "$dir" -type f ! -newermt '1996-03-15 14:30:01' | wc -l)" -eq 1024 ] \
  || { echo "stamp_vs_touch: zarvo stamp did not stamp 1024 files" >&2; exit 1; }

restamp=$(printf '%q ' "${other_date[@]}")
read -r stamp_mean touch_mean < <(medians_of_pairs "${stamp[@]}" -- "${touch_files[@]}")
# The 1024 files and not zarvo.log itself, which would make the list one too long.
backup=("$zarvo" backup --yes --types '*.txt;*.doc;*.c;*.h;*.exe;*.dat;*;*.bak' "$dir")
"${backup[@]}" 2>/dev/null
backup_mean=$(mean_of "" "${backup[@]}")
# Every restore has 1024 dates to put back.
restore_mean=$(mean_of "$restamp" "$zarvo" restore "$dir")

awk -v s="$stamp_mean" -v t="$touch_mean" -v b="$backup_mean" -v r="$restore_mean" 'BEGIN {
  printf "zarvo stamp: %.2f ms   touch -m -d: %.2f ms   (medians of interleaved pairs)\n", s * 1000, t * 1000
  printf "ratio stamp/touch: %.2f (goal <= 1)\n", s / t
  printf "zarvo backup: %.2f ms   zarvo restore: %.2f ms   ratio (backup + restore)/touch: %.2f\n", b * 1000, r * 1000, (b + r) / t
}'
