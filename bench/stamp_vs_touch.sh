#!/usr/bin/env bash
# Times `zarvo stamp` on 1024 files as a whole process beside `touch -m -d` over the same files,
# and a backup plus a restore of the same 1024 entries. Goal: zarvo stamp no slower than touch
# (ratio <= 1).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
zarvo="${ZARVO:-${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo}"
[ -x "$zarvo" ] || { echo "stamp_vs_touch: no zarvo at $zarvo (run bench/run.sh)" >&2; exit 1; }

root=$(mktemp -d /tmp/zarvo-stamp-bench-XXXXXX)
trap 'rm -rf "$root"' EXIT
export XDG_CONFIG_HOME="$root/config"
dir="$root/files"
mkdir -p "$XDG_CONFIG_HOME" "$dir"
exts=(txt doc c h exe dat "" bak)
names=()
for n in $(seq 0 1023); do
  ext=${exts[$((n % 8))]}
  name=$(printf 'f%05d' $(((n * 7919) % 100000)))${ext:+.$ext}
  : > "$dir/$name"
  names+=("$dir/$name")
done

stamp=("$zarvo" stamp --dir "$dir" --date 3-15-1996 --time 2:30:00 --pm '*.*')
touch_files=(touch -m -d '1996-03-15 14:30:00' "${names[@]}")
other_date=(touch -m -d '2001-07-04 09:00:00' "${names[@]}")

# Check that every file is stamped before timing it.
"${other_date[@]}"
"${stamp[@]}"
[ "$(find "$dir" -type f ! -newermt '1996-03-15 14:30:01' | wc -l)" -eq 1024 ] \
  || { echo "stamp_vs_touch: zarvo stamp did not stamp 1024 files" >&2; exit 1; }

if ! command -v hyperfine >/dev/null && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq hyperfine >/dev/null 2>&1 || true
fi

# Mean seconds of one run of a command; $prepare (a command line, may be empty) runs before each.
mean_of() {
  local prepare=$1
  shift
  if command -v hyperfine >/dev/null; then
    local quoted
    quoted=$(printf '%q ' "$@")
    local args=(-N --warmup 3 --min-runs 30 --export-csv "$root/times.csv")
    [ -n "$prepare" ] && args+=(--prepare "$prepare")
    hyperfine "${args[@]}" "$quoted" >/dev/null 2>&1
    awk -F, 'NR == 2 { print $2 }' "$root/times.csv"
  else
    local runs=30 total=0 start end
    for _ in $(seq $runs); do
      [ -n "$prepare" ] && eval "$prepare" >/dev/null 2>&1
      start=$(date +%s%N)
      "$@" >/dev/null 2>&1
      end=$(date +%s%N)
      total=$((total + end - start))
    done
    awk -v ns=$total -v runs=$runs 'BEGIN { printf "%.6f", ns / runs / 1e9 }'
  fi
}

restamp=$(printf '%q ' "${other_date[@]}")
stamp_mean=$(mean_of "" "${stamp[@]}")
touch_mean=$(mean_of "" "${touch_files[@]}")
"$zarvo" backup --yes "$dir" 2>/dev/null
backup_mean=$(mean_of "" "$zarvo" backup --yes "$dir")
# Every restore has 1024 dates to put back.
restore_mean=$(mean_of "$restamp" "$zarvo" restore "$dir")

awk -v s="$stamp_mean" -v t="$touch_mean" -v b="$backup_mean" -v r="$restore_mean" 'BEGIN {
  printf "zarvo stamp: %.2f ms   touch -m -d: %.2f ms   ratio stamp/touch: %.2f (goal <= 1)\n", s * 1000, t * 1000, s / t
  printf "zarvo backup: %.2f ms   zarvo restore: %.2f ms   ratio (backup + restore)/touch: %.2f\n", b * 1000, r * 1000, (b + r) / t
}'
