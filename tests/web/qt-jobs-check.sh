#!/usr/bin/env bash
# make web JOBS=N holds the one-time Qt build to N jobs (at most 10), emscripten's own processes
# per link included: scripts/build-web-qt.sh run into an empty cache folder with stand-ins for
# apt-get and cmake that write down how they were called, and for Qt's configure.
#   tests/web/qt-jobs-check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $* EMCC_CORES=${EMCC_CORES:-unset}" >>"$STUB_LOG"
STUB
# apt-get source: an unpacked source folder whose configure writes down its environment.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
mkdir -p qt6-base-stand-in
printf '#!/bin/sh\necho "configure EMCC_CORES=${EMCC_CORES:-unset}" >>"$STUB_LOG"\n' >qt6-base-stand-in/configure
chmod +x qt6-base-stand-in/configure
STUB
chmod +x "$work/bin/cmake" "$work/bin/apt-get"

failures=0
# JOBS asked for | jobs expected
while read -r asked expected; do
  log=$work/log-$asked
  : >"$log"
  rm -rf "$work/cache"
  STUB_LOG=$log PATH=$work/bin:$PATH VELMORA_QT_CACHE=$work/cache JOBS=$asked \
    "$root/scripts/build-web-qt.sh" >/dev/null 2>"$work/stderr" ||
    { echo "FAIL: scripts/build-web-qt.sh with JOBS=$asked stopped: $(tail -5 "$work/stderr")"; failures=$((failures + 1)); continue; }
  for want in "configure EMCC_CORES=$expected" "cmake --build build-qtbase --parallel $expected EMCC_CORES=$expected"; do
    grep -qxF "$want" "$log" ||
      { echo "FAIL: with JOBS=$asked no \"$want\" among: $(tr '\n' '|' <"$log")"; failures=$((failures + 1)); }
  done
done <<'TABLE'
4 4
1 1
16 10
TABLE
# make passes its JOBS on to the build.
make -s -n -C "$root" web JOBS=3 | grep -q 'JOBS=3 scripts/build-web.sh' ||
  { echo "FAIL: make web JOBS=3 does not run scripts/build-web.sh with JOBS=3"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "the Qt build takes the jobs it is given"
exit $((failures > 0))
