#!/usr/bin/env bash
# Times zarvo-window as a whole process under Xvfb, from its start in a directory of 1024 files
# to the file list filled and drawn (ZARVO_REPORT_FIRST_SCAN makes the window say so on its
# output and end), interleaved with qt_list, a bare Qt list of 1024 lines that says the same once
# drawn: medians of 21 runs of each. Goals: within 100 ms, and within twice qt_list's time.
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

python3 - "$window" "$bench_bin/qt_list" "$dir" <<'PY'
import os, select, statistics, subprocess, sys, time

window, qt_list, directory = sys.argv[1], sys.argv[2], sys.argv[3]
env = dict(os.environ, ZARVO_REPORT_FIRST_SCAN="1")
programs = [
    (window, "zarvo-window: file list filled, 1024 lines"),
    (qt_list, "qt_list: list filled, 1024 lines"),
]


def run(program, expected):
    """Milliseconds from the start to the list drawn, and to the exit."""
    start = time.perf_counter()
    child = subprocess.Popen([program], cwd=directory, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # A window that never gets there (a box waiting for an answer) fails the run.
    if not select.select([child.stdout], [], [], 30)[0]:
        child.kill()
        sys.exit(f"window_start: {program} did not fill its list within 30 s")
    line = child.stdout.readline().strip()
    filled = time.perf_counter()
    child.wait(timeout=30)
    if line != expected:
        sys.exit(f"window_start: {program} said {line!r}, not {expected!r}")
    return (filled - start) * 1000, (time.perf_counter() - start) * 1000


def verdict(value, goal):
    return "PASS" if value <= goal else "MISS"


for program in programs:
    run(*program)  # the first start warms the caches
times = [[], []]
for n in range(21):
    order = (0, 1) if n % 2 == 0 else (1, 0)
    for which in order:
        times[which].append(run(*programs[which]))
filled, qt_filled = (statistics.median(t[0] for t in runs) for runs in times)
whole = statistics.median(t[1] for t in times[0])
print(f"zarvo-window start to 1024 files listed: {filled:.1f} ms   to its exit: {whole:.1f} ms"
      f"   qt_list start to 1024 lines drawn: {qt_filled:.1f} ms   (medians of 21 interleaved runs)")
print(f"ratio window start to 1024 files listed, ms: {filled:.1f} (goal <= 100) {verdict(filled, 100)}")
print(f"ratio window start/qt_list: {filled / qt_filled:.2f} (goal <= 2) {verdict(filled / qt_filled, 2)}")
PY
