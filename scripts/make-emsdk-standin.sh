#!/usr/bin/env bash
# Makes FOLDER an emsdk as far as Qt's wasm support looks: a .emscripten naming the emscripten
# root, and in that root Debian's em* tools and emscripten's CMake files, as links.
#   scripts/make-emsdk-standin.sh FOLDER
set -euo pipefail
sdk=$1
emroot=$sdk/upstream/emscripten
rm -rf "$sdk"
mkdir -p "$emroot"
for tool in /usr/bin/em*; do
  ln -s "$tool" "$emroot/$(basename "$tool")"
done
ln -s /usr/share/emscripten/cmake "$emroot/cmake"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$sdk/.emscripten"
