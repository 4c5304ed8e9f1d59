#!/usr/bin/env bash
# The electrons heard from the Windows build: the desktop's sound check (a PulseAudio server of
# its own with a null sink, the window under Xvfb, the sink recorded with parec and the clicks
# counted) with the program run under Wine, whose audio driver plays into that server. The
# program keeps its settings in the Wine prefix, a fresh one made here; the recording's click
# counter is built here from its one source file.
# Usage: wine-sound-check.sh BUILD_DIR (default build-windows). Exits 77 (skipped) without Wine,
# a C++ compiler or what the sound check needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
wineserver=/usr/lib/wine/wineserver
for tool in "$build/wine-run.sh" "$wineserver" c++; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not there"; exit 77; }
done
[ -e "$build/ui/velmora.exe" ] || { echo "FAIL: no $build/ui/velmora.exe (make windows builds it)"; exit 1; }

work=$(mktemp -d)
export VELMORA_WINEPREFIX=$work/prefix
cleanup() {
  WINEPREFIX=$VELMORA_WINEPREFIX "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$build/wine-run.sh" || { echo "FAIL: Wine made no prefix in $VELMORA_WINEPREFIX"; exit 1; }
c++ -O2 -std=c++20 -o "$work/ClickCount" "$here/../desktop/ClickCount.cpp"
printf '#!/bin/sh\nexec "%s" "%s"\n' "$build/wine-run.sh" "$build/ui/velmora.exe" >"$work/velmora"
chmod +x "$work/velmora"
# Qt's GenericConfigLocation on Windows: the user's local application data.
user=$(ls "$VELMORA_WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
export SOUND_SETTINGS="$VELMORA_WINEPREFIX/drive_c/users/$user/AppData/Local/velmora/velmora.ini"
"$here/../desktop/sound-check.sh" "$work/velmora" "$work/ClickCount" openbox
