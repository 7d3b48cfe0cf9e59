# Shared by the comparison scripts: sourced, never run on its own.
# Sets $zarvo, $bench_bin (the limit programs), $root (removed on exit, on the disk of the build
# directory, not a tmpfs), $dir (empty) and an XDG_CONFIG_HOME of the run's own.
top=$(cd "$(dirname "$0")/.." && pwd)
bench_name=$(basename "$0" .sh)
build_dir="${ZARVO_BUILD_DIR:-$top/build}"
zarvo="${ZARVO:-$build_dir/shell/zarvo}"
bench_bin="$build_dir/bench"
[ -x "$zarvo" ] || { echo "$bench_name: no zarvo at $zarvo (run bench/run.sh)" >&2; exit 1; }

root=$(mktemp -d "$build_dir/bench-$bench_name-XXXXXX")
trap 'rm -rf "$root"' EXIT
export XDG_CONFIG_HOME="$root/config"
dir="$root/files"
mkdir -p "$XDG_CONFIG_HOME" "$dir"

pair_timer="$bench_bin/pair_timer"
[ -x "$pair_timer" ] || { echo "$bench_name: no pair_timer at $pair_timer (run bench/run.sh)" >&2; exit 1; }

# Median seconds of each of two commands, timed in interleaved pairs: "A B".
# Usage: medians_of_pairs COMMAND_A... -- COMMAND_B...
medians_of_pairs() {
  "$pair_timer" 41 -- "$@"
}

# Fails the script unless the disk under $root has GIB GiB free.
need_space() {
  local free
  free=$(df -k --output=avail "$root" | tail -n1)
  [ "$free" -ge $(($1 * 1024 * 1024)) ] \
    || { echo "$bench_name: needs $1 GiB free under $root, has $((free / 1024 / 1024))" >&2; exit 1; }
}

# A line for pair_timer --before: writes back dirty pages and drops the page cache where this
# user may (root outside a container), so that each run reads from the disk; nothing otherwise.
drop_caches='sync; { echo 3 > /proc/sys/vm/drop_caches; } 2>/dev/null || true'
if { echo 3 > /proc/sys/vm/drop_caches; } 2>/dev/null; then
  caches_note="page cache dropped before each run"
else
  caches_note="page cache cannot be dropped here: warm runs"
fi

# Prints NUMERATOR / DENOMINATOR with its goal: "ratio LABEL: VALUE (goal <= GOAL) PASS" or "MISS",
# then NOTE if given. A missed goal is reported, never a failure of the script.
# Usage: report_ratio LABEL NUMERATOR DENOMINATOR GOAL [NOTE]
report_ratio() {
  awk -v label="$1" -v a="$2" -v b="$3" -v goal="$4" -v note="${5:-}" 'BEGIN {
    value = a / b
    printf "ratio %s: %.2f (goal <= %s) %s%s\n", label, value, goal, value <= goal ? "PASS" : "MISS", note == "" ? "" : "   " note
  }'
}

# The 1024 file names of a run, in $dir, mixed extensions and no order of their own.
bench_names=()
for n in $(seq 0 1023); do
  exts=(txt doc c h exe dat "" bak)
  ext=${exts[$((n % 8))]}
  bench_names+=("$dir/$(printf 'f%05d' $(((n * 7919) % 100000)))${ext:+.$ext}")
done
