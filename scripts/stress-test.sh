#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test suite again and again under three loads and reports, per test, how many runs
# it failed: K runs at -j$(nproc); K runs held to two cores (taskset -c 0,1); K runs with a
# CPU burner on every core beside them. A test that fails by chance is a failing test.
# Usage: stress-test.sh [-k K] [-L LABEL] [-R REGEX] [-E REGEX] [--only plain|two-cores|burner] [BUILD_DIR]
#   -k K       runs per load (default 3)
#   -L LABEL   only the tests with this CTest label (e.g. xvfb), as ctest -L
#   -R REGEX   only the tests matching REGEX, as ctest -R
#   -E REGEX   leave out the tests matching REGEX, as ctest -E
#   --only M   one load only
# Exits 1 when any run failed; the logs stay in BUILD_DIR/stress/DATE-TIME/.
set -euo pipefail
runs=3 label="" include="" exclude="" only=""
while [ $# -gt 0 ]; do
  case $1 in
    -k) runs=$2; shift 2 ;;
    -L) label=$2; shift 2 ;;
    -R) include=$2; shift 2 ;;
    -E) exclude=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    -*) echo "usage: $0 [-k K] [-L LABEL] [-R REGEX] [-E REGEX] [--only plain|two-cores|burner] [BUILD_DIR]" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:-build}")
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test suite in $build: build it first (make build)" >&2; exit 2; }
logs="$build/stress/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs"
cores=$(nproc)
selection=(--exclude-regex "${exclude:-^$}")
[ -n "$label" ] && selection+=(--label-regex "$label")
[ -n "$include" ] && selection+=(--tests-regex "$include")
# The exhaustive proof takes minutes and has no window: it is not what stress finds out about.
selection+=(--label-exclude exhaustive)

burners=()
stop_burners() { [ ${#burners[@]} -eq 0 ] || kill "${burners[@]}" 2>/dev/null || true; burners=(); }
trap stop_burners EXIT
start_burners() {
  local _
  for _ in $(seq "$cores"); do
    # A busy loop of the shell's own, ended with the run.
    (while :; do :; done) &
    burners+=($!)
  done
}

total_runs=0 failed_runs=0
run_load() { # NAME PREFIX... : K runs of ctest under the load
  local name=$1 i rc start
  shift
  for i in $(seq "$runs"); do
    [ "$name" = burner ] && start_burners
    start=$(date +%s)
    rc=0
    (cd "$build" && "$@" ctest --output-on-failure -j "$jobs" "${selection[@]}") \
      >"$logs/$name-$i.log" 2>&1 || rc=$?
    stop_burners
    total_runs=$((total_runs + 1))
    [ "$rc" = 0 ] || failed_runs=$((failed_runs + 1))
    # ctest's closing list: "	203 - TeacherWindowCheck (Failed)".
    awk -v run="$name-$i" '/^The following tests FAILED:/ {list = 1; next}
      list && /^\t[0-9]+ - / {sub(/^\t[0-9]+ - /, ""); sub(/ \([^)]*\)$/, ""); print run, $0}' \
      "$logs/$name-$i.log" >>"$logs/failures"
    echo "$name run $i: $( [ "$rc" = 0 ] && echo passed || echo FAILED) in $(($(date +%s) - start)) s"
  done
}
touch "$logs/failures"
if [ -z "$only" ] || [ "$only" = plain ]; then jobs=$cores run_load plain; fi
if [ -z "$only" ] || [ "$only" = two-cores ]; then jobs=2 run_load two-cores taskset -c 0,1; fi
if [ -z "$only" ] || [ "$only" = burner ]; then jobs=$cores run_load burner; fi

echo "$((total_runs - failed_runs)) of $total_runs runs passed"
if [ -s "$logs/failures" ]; then
  echo "failures per test (runs that failed it):"
  awk '{run = $1; $1 = ""; sub(/^ /, ""); count[$0]++; runs[$0] = runs[$0] " " run}
       END {for (t in count) printf "  %-40s %d:%s\n", t, count[t], runs[t]}' "$logs/failures" | sort
fi
echo "logs: $logs"
echo "stress: $((total_runs - failed_runs)) passed, $failed_runs failed"
[ "$failed_runs" = 0 ]
