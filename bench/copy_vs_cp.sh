#!/usr/bin/env bash
# Times `zarvo copy` as a whole process beside `cp -p` (medians of interleaved pairs): one file of
# 1 GiB, 100 files of 1 MiB, 1000 files of 4 KiB, and a sparse file of 4 GiB (its time, and the
# blocks its copy takes). Each run copies into an empty destination, as a first copy does; the
# destination is emptied (and the page cache dropped where it may be) before each run, untimed.
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_space 12

# NAME SIZE COUNT: COUNT files of SIZE bytes of random data in $dir/NAME.
make_files() {
  mkdir -p "$dir/$1"
  for n in $(seq -w 1 "$3"); do head -c "$2" /dev/urandom > "$dir/$1/f$n.dat"; done
}
make_files big $((1024 * 1024 * 1024)) 1
make_files medium $((1024 * 1024)) 100
make_files small 4096 1000
# 4 GiB with 1 MiB of data at its start, at 1 GiB, at 3 GiB and at its end: holes between.
mkdir -p "$dir/sparse"
truncate -s 4G "$dir/sparse/f1.dat"
for mib in 0 1024 3072 4095; do
  head -c $((1024 * 1024)) /dev/urandom | dd of="$dir/sparse/f1.dat" bs=1M seek=$mib conv=notrunc status=none
done

dest="$root/dest"
mkdir "$dest"
export BENCH_DEST="$dest"
empty_dest="rm -rf \"\$BENCH_DEST\"/*; $drop_caches"

# NAME: checks that zarvo copies every byte and date of $dir/NAME before it is timed.
check_copy() {
  sh -c "$empty_dest"
  "$zarvo" copy --dir "$dir/$1" '*.*' "$dest" >/dev/null
  diff -r -q "$dir/$1" "$dest" >/dev/null \
    || { echo "copy_vs_cp: zarvo copy did not copy $1 exactly" >&2; exit 1; }
  for file in "$dir/$1"/*; do
    [ "$(stat -c %Y "$file")" = "$(stat -c %Y "$dest/$(basename "$file")")" ] \
      || { echo "copy_vs_cp: zarvo copy did not keep the date of $file" >&2; exit 1; }
  done
}

# NAME LABEL PAIRS WARMUP: the ratio of zarvo copy to cp -p for $dir/NAME.
time_copy() {
  check_copy "$1"
  local zarvo_s cp_s
  read -r zarvo_s cp_s < <("$pair_timer" "$3" --warmup "$4" --before "$empty_dest" \
    -- "$zarvo" copy --dir "$dir/$1" '*.*' "$dest" \
    -- sh -c 'exec cp -p "$0"/* "$1"' "$dir/$1" "$dest")
  awk -v a="$zarvo_s" -v b="$cp_s" -v l="$2" 'BEGIN {
    printf "zarvo copy %s: %.1f ms   cp -p: %.1f ms\n", l, a * 1000, b * 1000
  }'
  report_ratio "copy/cp -p $2" "$zarvo_s" "$cp_s" 1.0 "($caches_note)"
  time_of_last_zarvo=$zarvo_s
  time_of_last_cp=$cp_s
}

echo "medians of interleaved pairs; $caches_note"
time_copy big "1 GiB" 3 1
time_copy medium "100 x 1 MiB" 11 1
time_copy small "1000 x 4 KiB" 21 3
time_copy sparse "4 GiB sparse (time)" 3 0
sh -c "$empty_dest"
"$zarvo" copy --dir "$dir/sparse" '*.*' "$dest" >/dev/null
zarvo_blocks=$(stat -c %b "$dest/f1.dat")
sh -c "$empty_dest"
cp -p "$dir/sparse/f1.dat" "$dest"
cp_blocks=$(stat -c %b "$dest/f1.dat")
echo "4 GiB sparse file with 4 MiB of data: zarvo's copy takes $((zarvo_blocks / 2048)) MiB, cp -p's $((cp_blocks / 2048)) MiB"
report_ratio "copy/cp -p 4 GiB sparse (blocks used)" "$zarvo_blocks" "$cp_blocks" 1.0
