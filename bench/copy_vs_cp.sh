#!/usr/bin/env bash
# Times `zarvo copy` as a whole process beside `cp -p` (medians of interleaved pairs): one file of
# 1 GiB, and 1000 files of 4 KiB. Each run copies into a destination that holds nothing of that
# name, as a first copy does: the large file's copy is removed first (within the run, alike for
# both), the small files go to a new directory of each run's own.
# Goal: both ratios at most 1.
set -euo pipefail
source "$(dirname "$0")/common.sh"

big_size=$((1024 * 1024 * 1024))
big_runs=${COPY_BENCH_BIG_RUNS:-5}
small_runs=${COPY_BENCH_SMALL_RUNS:-21}

big_source="$dir/big"
small_source="$dir/small"
mkdir -p "$big_source" "$small_source" "$root/big-zarvo" "$root/big-cp" "$root/small-zarvo" "$root/small-cp"
head -c "$big_size" /dev/urandom > "$big_source/big.bin"
for n in $(seq -w 0 999); do head -c 4096 /dev/urandom > "$small_source/f$n.dat"; done

# Both sides pay for the same shell around them.
big_zarvo=(sh -c 'rm -f "$2/big.bin" && exec "$0" copy --dir "$1" big.bin "$2"' "$zarvo" "$big_source" "$root/big-zarvo")
big_cp=(sh -c 'rm -f "$2/big.bin" && exec cp -p "$1/big.bin" "$2"' cp "$big_source" "$root/big-cp")
small_zarvo=(sh -c 'd="$2/$$" && mkdir "$d" && exec "$0" copy --dir "$1" "*.*" "$d"' "$zarvo" "$small_source" "$root/small-zarvo")
small_cp=(sh -c 'd="$2/$$" && mkdir "$d" && exec cp -p "$1"/* "$d"' cp "$small_source" "$root/small-cp")

# Check that zarvo copies every byte and keeps the dates before timing it.
"${big_zarvo[@]}"
cmp -s "$big_source/big.bin" "$root/big-zarvo/big.bin" \
  || { echo "copy_vs_cp: zarvo copy did not copy the large file exactly" >&2; exit 1; }
[ "$(stat -c %Y "$big_source/big.bin")" = "$(stat -c %Y "$root/big-zarvo/big.bin")" ] \
  || { echo "copy_vs_cp: zarvo copy did not keep the large file's date" >&2; exit 1; }
check="$root/small-check"
mkdir "$check"
"$zarvo" copy --dir "$small_source" '*.*' "$check"
diff -r -q "$small_source" "$check" >/dev/null \
  || { echo "copy_vs_cp: zarvo copy did not copy the 1000 files exactly" >&2; exit 1; }
rm -rf "$check"

read -r big_zarvo_median big_cp_median < <("$pair_timer" "$big_runs" -- "${big_zarvo[@]}" -- "${big_cp[@]}")
rm -f "$root/big-zarvo/big.bin" "$root/big-cp/big.bin"
read -r small_zarvo_median small_cp_median < <("$pair_timer" "$small_runs" -- "${small_zarvo[@]}" -- "${small_cp[@]}")

awk -v bz="$big_zarvo_median" -v bc="$big_cp_median" -v sz="$small_zarvo_median" -v sc="$small_cp_median" 'BEGIN {
  printf "zarvo copy 1 GiB: %.1f ms   cp -p: %.1f ms   (medians of interleaved pairs)\n", bz * 1000, bc * 1000
  printf "zarvo copy 1000 x 4 KiB: %.1f ms   cp -p: %.1f ms\n", sz * 1000, sc * 1000
  printf "ratio copy/cp 1 GiB: %.2f (goal <= 1)\n", bz / bc
  printf "ratio copy/cp 1000 files: %.2f (goal <= 1)\n", sz / sc
}'
