#!/usr/bin/env bash
# The CPU cost of hearing the electrons in the Windows build, under Wine: the program streaming
# at flux 10000 in a real window (Xvfb and openbox), started without sound and with it (kept on
# in its settings file), played into a PulseAudio null sink of the run's own through Wine's
# PulseAudio driver. Runs the two in turn RUNS times, SECONDS each, and prints each run's CPU
# per second of the stream (the program's process and Wine's server together), the medians and
# the median of the runs' ratios (sound on / off). The sound server's CPU is shown beside it.
# Usage: bench/wine-sound-cpu.sh [build folder] [runs] [seconds]   (build-windows, 5, 20)
set -euo pipefail

build=$(cd "${1:-build-windows}" && pwd)
runs=${2:-5}
seconds=${3:-20}
wineserver=/usr/lib/wine/wineserver
[ -x "$build/wine-run.sh" ] && [ -e "$build/ui/velmora.exe" ] ||
  { echo "FAIL: no Windows build in $build (make windows)" >&2; exit 1; }
for tool in Xvfb openbox xdotool pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export VELMORA_WINEPREFIX=$work/prefix
source "$(dirname "$0")/sound-bench-lib.sh"
start_null_sink "$work"
pids+=("$server")
# A free display: the first whose lock file is not there.
display=70
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=("$!")
export DISPLAY=":$display"
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: PulseAudio did not start" >&2; exit 1; }
openbox >/dev/null 2>&1 &
pids+=("$!")
"$build/wine-run.sh" || { echo "FAIL: Wine made no prefix" >&2; exit 1; }
user=$(ls "$VELMORA_WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
settings="$VELMORA_WINEPREFIX/drive_c/users/$user/AppData/Local/velmora"
mkdir -p "$settings"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Wine's server for this prefix: the one working in the folder Wine names after the prefix's
# device and inode (other prefixes may have servers of their own).
wineserver_pid() {
  local folder pid
  folder=$(printf 'server-%x-%x' "$(stat -c %d "$VELMORA_WINEPREFIX")" "$(stat -c %i "$VELMORA_WINEPREFIX")")
  for pid in $(pgrep wineserver); do
    [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$folder" ] && { echo "$pid"; return; }
  done
  echo "FAIL: no Wine server for $VELMORA_WINEPREFIX in $folder" >&2
  exit 1
}
# One run: CPU ms per second of the stream, of the program and Wine's server, and of the sound
# server; SOUND is true or false.
one_run() {
  local program window wine_server before after server_before server_after
  printf '[General]\nsound=%s\n' "$1" >"$settings/velmora.ini"
  "$build/wine-run.sh" "$build/ui/velmora.exe" >"$work/program.log" 2>&1 &
  program=$!
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$program" --name '^Velmora$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no window of the program within 30 s" >&2; exit 1; }
  if [ "$1" = true ]; then
    for _ in $(seq 100); do [ -n "$(pactl list short sink-inputs)" ] && break; sleep 0.1; done
    [ -n "$(pactl list short sink-inputs)" ] || { echo "FAIL: the sound did not play" >&2; exit 1; }
  fi
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  # 100 to 10000: 18 rungs up; then Run.
  for _ in $(seq 18); do xdotool mousemove --window "$window" 330 468 click 1; done
  xdotool mousemove --window "$window" 589 480 click 1
  sleep 1
  wine_server=$(wineserver_pid)
  before=$(( $(ticks "$program") + $(ticks "$wine_server") ))
  server_before=$(ticks "$server")
  sleep "$seconds"
  after=$(( $(ticks "$program") + $(ticks "$wine_server") ))
  server_after=$(ticks "$server")
  kill "$program"
  wait "$program" 2>/dev/null || true
  WINEPREFIX=$VELMORA_WINEPREFIX "$wineserver" -w
  awk -v t=$((after - before)) -v s=$((server_after - server_before)) -v hz="$(getconf CLK_TCK)" \
    -v secs="$seconds" 'BEGIN { printf "%.1f %.1f\n", 1000 * t / hz / secs, 1000 * s / hz / secs }'
}

sound_ratios "$runs" "CPU per second at flux 10000" false true
