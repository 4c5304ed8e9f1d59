#!/usr/bin/env bash
# The CPU cost of hearing the electrons: the running stream at flux 10000 in the real window
# (stream_clock) without sound and with it, played into a PulseAudio null sink of the run's own,
# under Xvfb. Runs the two in turn RUNS times, SECONDS each, and prints each run's CPU per
# simulated second, the medians and the median of the runs' ratios (sound on / off). The sound
# server's CPU over the run with sound is shown beside it: it mixes what the program plays.
# Usage: bench/sound-cpu.sh [build folder] [runs] [seconds]   (build, 5, 20 by default)
set -euo pipefail

build=${1:-build}
runs=${2:-5}
seconds=${3:-20}
clock="$build/bench/stream_clock"
[ -x "$clock" ] || { echo "FAIL: $clock is not built" >&2; exit 1; }
for tool in xvfb-run pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work"
source "$(dirname "$0")/sound-bench-lib.sh"
start_null_sink "$work"
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: PulseAudio did not start" >&2; exit 1; }

server_ticks() { awk '{ print $14 + $15 }' "/proc/$server/stat"; }
# One run: the program's CPU per simulated second, and the sound server's in ms per second.
one_run() {
  local before after cpu
  before=$(server_ticks)
  cpu=$(xvfb-run -a -s "-screen 0 1600x900x24" "$clock" "$seconds" 10000 $1 2>/dev/null |
    tee "$work/run.log" | sed -n 's/.* \([0-9.]*\) ms per simulated second/\1/p')
  after=$(server_ticks)
  if [ -n "$1" ] && ! grep -q '^sound: Sound$' "$work/run.log"; then
    echo "FAIL: the sound did not play: $(grep '^sound:' "$work/run.log")" >&2
    exit 1
  fi
  awk -v c="$cpu" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%s %.2f\n", c, 1000 * t / hz / s }'
}

sound_ratios "$runs" "per simulated second" "" sound
