#!/usr/bin/env bash
# make web: cross-builds the program for WebAssembly and writes the web page's folder
#   build-web/velmora-<version>-web/      to put on any static web host as it is
#   build-web/velmora-<version>-web.zip   the same folder zipped
# Installs what it needs (scripts/install-web-deps.sh), builds Qt for WebAssembly once into a
# cache folder (scripts/build-web-qt.sh), then the program and the model tests with Qt's own
# CMake toolchain file chained to Debian's emscripten.
# BUILD_DIR (default build-web) and JOBS as for the Linux build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD_DIR:-build-web}
jobs=${JOBS:-$(nproc)}

scripts/install-web-deps.sh
qt=$(scripts/build-web-qt.sh)
# shellcheck source=web-env.sh
source scripts/web-env.sh "$qt" "$jobs"

# Optimised for size, as Qt is: the page's download is most of its start.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DVELMORA_BUILD_BENCHMARKS=OFF ${VELMORA_WEB_CMAKE_FLAGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
