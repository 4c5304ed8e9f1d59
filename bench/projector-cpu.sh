#!/usr/bin/env bash
# The CPU cost of the projector view: the running stream at flux 10000 in the real window
# (stream_clock), without the view and with it full screen, under Xvfb at 1600x900 with openbox.
# Runs the two in turn RUNS times, SECONDS each, and prints each run's CPU per simulated second,
# the medians and the median of the runs' ratios (view open / view closed). The X server's CPU
# over the same run, start-up included, is shown beside it: it copies what the program flushes.
# With "seen" as the fourth argument the main window is active in front of the view, and so
# painted too, as when the view stands on a second screen. With "profile" the intensity profile
# is open beside the main window instead of the view.
# Usage: bench/projector-cpu.sh [build folder] [runs] [seconds] [seen|profile]
#        (build, 5, 20 by default)
set -euo pipefail

build=${1:-build}
runs=${2:-5}
seconds=${3:-20}
mode=projector
[ "${4:-}" = seen ] && mode=projector-seen
[ "${4:-}" = profile ] && mode=profile
clock="$build/bench/stream_clock"
[ -x "$clock" ] || { echo "FAIL: $clock is not built" >&2; exit 1; }
for tool in xvfb-run openbox wmctrl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

# One run on a server of its own: the manager up first, then the stream. Prints the program's CPU
# per simulated second and the X server's CPU in ms per second of the run.
one_run() {
  xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
    server=$(pgrep -f "^Xvfb $DISPLAY " | head -n 1)
    ticks() { awk "{ print \$14 + \$15 }" "/proc/$server/stat"; }
    openbox >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    wmctrl -m >/dev/null 2>&1 || { echo "FAIL: openbox did not start" >&2; exit 1; }
    before=$(ticks)
    "$0" "$1" 10000 $2 | sed -n "s/.* \([0-9.]*\) ms per simulated second/\1/p"
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" \
      "BEGIN { printf \"%.2f\n\", 1000 * t / hz / s }"
    kill "$manager"' "$clock" "$seconds" "$1" 2>/dev/null | paste -sd " "
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

closed=() open=() ratios=()
for run in $(seq "$runs"); do
  read -r without server_without < <(one_run "")
  read -r with server_with < <(one_run "$mode")
  [ -n "$without" ] && [ -n "$with" ] || { echo "FAIL: run $run gave no CPU figure" >&2; exit 1; }
  ratio=$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.2f", a / b }')
  printf 'run %d: closed %s ms, open %s ms per simulated second, ratio %s (X server %s and %s ms/s)\n' \
    "$run" "$without" "$with" "$ratio" "$server_without" "$server_with"
  closed+=("$without") open+=("$with") ratios+=("$ratio")
done
printf 'median: closed %s ms, open %s ms per simulated second; ratio %s (median of the runs)\n' \
  "$(printf '%s\n' "${closed[@]}" | median)" "$(printf '%s\n' "${open[@]}" | median)" \
  "$(printf '%s\n' "${ratios[@]}" | median)"
