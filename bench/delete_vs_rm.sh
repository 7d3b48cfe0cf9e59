#!/usr/bin/env bash
# Times `zarvo delete` of 1024 files in a directory of 100,000 beside `rm` of the same 1024
# (medians of interleaved pairs; the 1024 are made again before each run, untimed). A delete that
# takes longer than ZARVO_DELETE_LIMIT seconds (60 unless given) is stopped and measured as that
# much, a bound below its ratio, so that the run stays short.
set -euo pipefail
source "$(dirname "$0")/common.sh"
limit=${ZARVO_DELETE_LIMIT:-60}

export BENCH_DIR="$dir"
# 98,976 files that stay, and 1024 that the mask selects.
(cd "$dir" && seq -f 'k%06g.dat' 1 98976 | xargs touch)
remake="cd \"\$BENCH_DIR\" && seq -f 'd%04g.del' 0 1023 | xargs touch"
sh -c "$remake"
[ "$(ls -U "$dir" | wc -l)" -eq 100000 ] || { echo "delete_vs_rm: the directory does not hold 100,000 files" >&2; exit 1; }

delete=("$zarvo" delete --dir "$dir" '*.del')
rm_files=(sh -c 'exec rm "$0"/*.del' "$dir")

# The first delete is checked and tells how many pairs the run can afford.
start=$(date +%s%N)
finished=yes
timeout "$limit" "${delete[@]}" >/dev/null || { [ $? -eq 124 ] && finished=no; } || true
took=$(awk -v s="$start" -v e="$(date +%s%N)" 'BEGIN { printf "%.6f", (e - s) / 1e9 }')
if [ $finished = yes ]; then
  [ "$(ls -U "$dir" | wc -l)" -eq 98976 ] && [ -z "$(ls -U "$dir" | grep '\.del$' || true)" ] \
    || { echo "delete_vs_rm: zarvo delete did not delete exactly the 1024 files" >&2; exit 1; }
  pairs=$(awk -v t="$took" 'BEGIN { p = int(40 / (2 * t)); print (p < 1 ? 1 : (p > 11 ? 11 : p)) }')
  read -r delete_s rm_s < <("$pair_timer" "$pairs" --warmup 1 --before "$remake" -- "${delete[@]}" -- "${rm_files[@]}")
  note="(medians of $pairs interleaved pairs)"
else
  # The delete's own time is the bound it was stopped at; rm is timed beside a command that does nothing.
  read -r rm_s _ < <("$pair_timer" 11 --before "$remake" -- "${rm_files[@]}" -- true)
  delete_s=$took
  note="(zarvo delete stopped after $limit s: the ratio is at least this; rm a median of 11)"
fi
awk -v a="$delete_s" -v b="$rm_s" 'BEGIN { printf "zarvo delete 1024 of 100,000: %.1f ms   rm: %.1f ms\n", a * 1000, b * 1000 }'
report_ratio "delete/rm 1024 files in 100,000" "$delete_s" "$rm_s" 1.5 "$note"
