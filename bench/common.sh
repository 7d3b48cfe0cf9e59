# Shared by the comparison scripts: sourced, never run on its own.
# Sets $zarvo, $root (removed on exit), $dir (empty) and an XDG_CONFIG_HOME of the run's own.
top=$(cd "$(dirname "$0")/.." && pwd)
bench_name=$(basename "$0" .sh)
zarvo="${ZARVO:-${ZARVO_BUILD_DIR:-$top/build}/shell/zarvo}"
[ -x "$zarvo" ] || { echo "$bench_name: no zarvo at $zarvo (run bench/run.sh)" >&2; exit 1; }

root=$(mktemp -d "/tmp/zarvo-$bench_name-XXXXXX")
trap 'rm -rf "$root"' EXIT
export XDG_CONFIG_HOME="$root/config"
dir="$root/files"
mkdir -p "$XDG_CONFIG_HOME" "$dir"

pair_timer="${ZARVO_BUILD_DIR:-$top/build}/bench/pair_timer"
[ -x "$pair_timer" ] || { echo "$bench_name: no pair_timer at $pair_timer (run bench/run.sh)" >&2; exit 1; }

# Median seconds of each of two commands, timed in interleaved pairs: "A B".
# Usage: medians_of_pairs COMMAND_A... -- COMMAND_B...
medians_of_pairs() {
  "$pair_timer" 41 -- "$@"
}

if ! command -v hyperfine >/dev/null && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq hyperfine >/dev/null 2>&1 || true
fi

# The 1024 file names of a run, in $dir, mixed extensions and no order of their own.
bench_names=()
for n in $(seq 0 1023); do
  exts=(txt doc c h exe dat "" bak)
  ext=${exts[$((n % 8))]}
  bench_names+=("$dir/$(printf 'f%05d' $(((n * 7919) % 100000)))${ext:+.$ext}")
done

# Mean seconds of one run of a command; $1 (a command line, may be empty) runs before each.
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
