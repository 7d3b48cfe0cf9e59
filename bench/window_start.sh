#!/usr/bin/env bash
# Times zarvo-window as a whole process under Xvfb, from its start in a directory of 1024 files
# to the file list filled and drawn (ZARVO_REPORT_FIRST_SCAN makes the window say so on its
# output and end): medians of 21 runs. Goal: within 300 ms, 200 of them the refresh delay.
set -euo pipefail
source "$(dirname "$0")/common.sh"
window="$(dirname "$zarvo")/zarvo-window"
[ -x "$window" ] || { echo "window_start: no zarvo-window at $window (run bench/run.sh)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "window_start: no Xvfb (tools/ensure-packages.sh installs it)" >&2; exit 1; }

for name in "${bench_names[@]}"; do : > "$name"; done
# A defaults file, so that no first-start box waits for an answer.
mkdir -p "$XDG_CONFIG_HOME/zarvo"
printf 'ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0Zarvo\0%s\r\n1\0000\0000\0000\0000\r\n3-15-1996\0002:30:00\r\n1\0001\0000\000*.*\r\nDo Not Change These Settings!\r\n' \
  "$("$zarvo" --version | awk '{ print $2 }')" >"$XDG_CONFIG_HOME/zarvo/ZARVO.DAT"

# A display of the run's own: Xvfb names the first free one.
exec 3>"$root/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.05; done
[ -s "$root/display" ] || { echo "window_start: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$root/display")"

python3 - "$window" "$dir" <<'PY'
import os, select, statistics, subprocess, sys, time

window, directory = sys.argv[1], sys.argv[2]
env = dict(os.environ, ZARVO_REPORT_FIRST_SCAN="1")
expected = "zarvo-window: file list filled, 1024 lines"


def run():
    start = time.perf_counter()
    child = subprocess.Popen([window], cwd=directory, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # A window that never gets there (a box waiting for an answer) fails the run.
    if not select.select([child.stdout], [], [], 30)[0]:
        child.kill()
        sys.exit("window_start: the window did not fill its file list within 30 s")
    line = child.stdout.readline().strip()
    filled = time.perf_counter()
    child.wait(timeout=30)
    if line != expected:
        sys.exit(f"window_start: the window said {line!r}, not {expected!r}")
    return (filled - start) * 1000, (time.perf_counter() - start) * 1000


run()  # the first start warms the caches
times = [run() for _ in range(21)]
filled = statistics.median(t[0] for t in times)
whole = statistics.median(t[1] for t in times)
print(f"zarvo-window start to 1024 files listed: {filled:.1f} ms (median of 21; the refresh delay is 200 ms of it)"
      f"   to its exit: {whole:.1f} ms")
print(f"ratio window-start/goal: {filled / 300:.2f} (goal <= 1: within 300 ms)")
PY
