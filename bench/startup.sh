#!/usr/bin/env bash
# Launch to first painted window, median of repeated launches under Xvfb with openbox, for the
# program and for a bare Qt window of the same size. Usage: startup.sh BUILD_DIR [RUNS]
set -euo pipefail
probe=${1:-build}/bench/startup_probe
runs=${2:-25}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"
openbox >/dev/null 2>&1 &
sleep 0.5

median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$probe" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'
}

program=$(median_ms)
bare=$(median_ms bare)
echo "launch to first paint, median of $runs: velmora $program ms, bare Qt window $bare ms, ratio $(awk -v a="$program" -v b="$bare" 'BEGIN {printf "%.2f", a/b}')"
