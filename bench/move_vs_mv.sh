#!/usr/bin/env bash
# Times `zarvo move` as a whole process beside `mv` (medians of interleaved pairs): 1000 files of
# 4 KiB and one of 1 GiB within one file system, and 100 files of 1 MiB from a tmpfs to the disk
# (as root only: the tmpfs is mounted for the run). Before each run, untimed, the files are put
# back where they came from (by rename within the file system, by a copy on the tmpfs) and the
# page cache is dropped where it may be.
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_space 4

export BENCH_SOURCE="$dir/source" BENCH_DEST="$root/dest"
mkdir "$BENCH_SOURCE" "$BENCH_DEST"
put_back="find \"\$BENCH_DEST\" -mindepth 1 -maxdepth 1 -exec mv -t \"\$BENCH_SOURCE\" {} +; $drop_caches"

# LABEL GOAL PAIRS WARMUP PUT_BACK: checks that zarvo moves every file of $BENCH_SOURCE whole with its
# date, then prints the ratio of zarvo move to mv. The files are as they were afterwards.
time_move() {
  local reference="$root/reference"
  rm -rf "$reference" && cp -a "$BENCH_SOURCE" "$reference"
  "$zarvo" move --dir "$BENCH_SOURCE" '*.*' "$BENCH_DEST" >/dev/null
  [ -z "$(ls -A "$BENCH_SOURCE")" ] && diff -r -q "$reference" "$BENCH_DEST" >/dev/null \
    || { echo "move_vs_mv: zarvo move did not move every file of $1 exactly" >&2; exit 1; }
  for file in "$reference"/*; do
    [ "$(stat -c %Y "$file")" = "$(stat -c %Y "$BENCH_DEST/$(basename "$file")")" ] \
      || { echo "move_vs_mv: zarvo move did not keep the date of $file" >&2; exit 1; }
  done
  rm -rf "$reference"
  sh -c "$5"
  local zarvo_s mv_s
  read -r zarvo_s mv_s < <("$pair_timer" "$3" --warmup "$4" --before "$5" \
    -- "$zarvo" move --dir "$BENCH_SOURCE" '*.*' "$BENCH_DEST" \
    -- sh -c 'exec mv "$0"/* "$1"' "$BENCH_SOURCE" "$BENCH_DEST")
  awk -v a="$zarvo_s" -v b="$mv_s" -v l="$1" 'BEGIN { printf "zarvo move %s: %.2f ms   mv: %.2f ms\n", l, a * 1000, b * 1000 }'
  report_ratio "move/mv $1" "$zarvo_s" "$mv_s" "$2" "($caches_note)"
  rm -rf "${BENCH_SOURCE:?}"/* "${BENCH_DEST:?}"/*
}

echo "medians of interleaved pairs; $caches_note"
for n in $(seq -w 1 1000); do head -c 4096 /dev/urandom > "$BENCH_SOURCE/f$n.dat"; done
time_move "1000 x 4 KiB, one file system" 1.2 11 1 "$put_back"
head -c $((1024 * 1024 * 1024)) /dev/urandom > "$BENCH_SOURCE/big.dat"
time_move "1 GiB, one file system" 1.2 3 1 "$put_back"

if [ "$(id -u)" -ne 0 ]; then
  echo "ratio move/mv 100 x 1 MiB, tmpfs to disk: skipped (mounting a tmpfs needs root)"
  exit 0
fi
tmpfs="$root/tmpfs"
mkdir "$tmpfs"
mount -t tmpfs -o size=512m zarvo-bench "$tmpfs"
trap 'umount "$tmpfs" 2>/dev/null; rm -rf "$root"' EXIT
export BENCH_SOURCE="$tmpfs/source" BENCH_MASTER="$tmpfs/master"
mkdir "$BENCH_SOURCE" "$BENCH_MASTER"
for n in $(seq -w 1 100); do head -c $((1024 * 1024)) /dev/urandom > "$BENCH_MASTER/f$n.dat"; done
cp -p "$BENCH_MASTER"/* "$BENCH_SOURCE"
refill="rm -rf \"\$BENCH_DEST\"/* \"\$BENCH_SOURCE\"/*; cp -p \"\$BENCH_MASTER\"/* \"\$BENCH_SOURCE\"; $drop_caches"
time_move "100 x 1 MiB, tmpfs to disk" 1.1 11 1 "$refill"
