#!/usr/bin/env bash
# Launch to first painted window, median of repeated launches under Xvfb with openbox, for the
# program, for a bare Qt window of the same size, and for a bare one with the same texts (plain
# Qt labels and buttons, the same font). The three take turns, so that a change in the
# machine's load meanwhile falls on all of them. With a second build folder (the tree before a
# change), its three take their turns too, and two more lines give its figures under the same
# load (its own bare windows: they start with the libraries its build links, as the program does).
# Usage: startup.sh BUILD_DIR [RUNS [BEFORE_BUILD_DIR]]
set -euo pipefail
probe=${1:-build}/bench/startup_probe
runs=${2:-25}
before=${3:+$3/bench/startup_probe}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"
openbox >/dev/null 2>&1 &
sleep 0.5

# launch_us NAME PROBE [ARGUMENT]: one launch, its microseconds appended to $work/NAME.
launch_us() {
  local name=$1 which=$2 start end
  shift 2
  start=$(date +%s%N)
  "$which" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >>"$work/$name"
}
median_ms() {
  sort -n "$work/$1" | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }

for _ in $(seq "$runs"); do
  launch_us program "$probe"
  launch_us bare "$probe" bare
  launch_us texts "$probe" bare-text
  if [ -n "$before" ]; then
    launch_us before "$before"
    launch_us before-bare "$before" bare
    launch_us before-texts "$before" bare-text
  fi
done
program=$(median_ms program)
bare=$(median_ms bare)
texts=$(median_ms texts)
echo "launch to first paint, median of $runs: velmora $program ms, bare Qt window $bare ms, ratio $(ratio "$program" "$bare")"
echo "  bare Qt window with the same texts $texts ms, ratio $(ratio "$program" "$texts")"
if [ -n "$before" ]; then
  earlier=$(median_ms before)
  earlier_bare=$(median_ms before-bare)
  earlier_texts=$(median_ms before-texts)
  echo "before the change: velmora $earlier ms, bare Qt window $earlier_bare ms, ratio $(ratio "$earlier" "$earlier_bare")"
  echo "  bare Qt window with the same texts $earlier_texts ms, ratio $(ratio "$earlier" "$earlier_texts")"
fi
