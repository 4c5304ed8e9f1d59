#!/usr/bin/env bash
# Cross-builds, once, qtbase for WebAssembly (static, single-threaded, optimised for size) from
# Debian's own source package with Debian's emscripten, with Debian's host Qt as the host tools,
# and installs it into a cache folder that later builds reuse. The folder's name carries the Qt
# version and a digest of the options and the emscripten version, so a change of any builds a
# new one beside the old.
#
#   scripts/build-web-qt.sh            build if missing; print the Qt folder
#   scripts/build-web-qt.sh --print    print the Qt folder only
#
# VELMORA_QT_CACHE, VELMORA_QT_JOBS and JOBS as in scripts/qt-cache-lib.sh.
#
# Qt's wasm support looks for an emsdk through $EMSDK/.emscripten; the Qt folder carries a
# stand-in, emsdk/, whose emscripten root is links to Debian's em* tools (scripts/web-env.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=qt-cache-lib.sh
source "$root/scripts/qt-cache-lib.sh"

# Before emscripten is installed, the version that scripts/install-web-deps.sh will install.
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null ||
  apt-cache policy emscripten | sed -n 's/^ *Candidate: //p')
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

qtbase_options=(
  -xplatform wasm-emscripten -qt-host-path /usr
  -static -release -optimize-size -no-feature-thread
  -nomake examples -nomake tests
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent
  -no-feature-xml -no-zstd
)
cmake_options=(
  -G Ninja
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$(printf '%s\n' "$host_version" "$emscripten_version" "${qtbase_options[@]}" \
  "${cmake_options[@]}" | sha256sum | cut -c1-10)
prefix=$qt_cache/qt6-wasm-$qt_version-$key

build_qtbase() {
  fetch_qtbase_source
  "$root/scripts/make-emsdk-standin.sh" "$prefix/emsdk"
  # shellcheck source=web-env.sh
  source "$root/scripts/web-env.sh" "$prefix" "$qt_jobs"
  qt_cache_build_qtbase "$prefix" "${qtbase_options[@]}" -- \
    "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain"
}

qt_cache_provide "$prefix" qt6-wasm "work-wasm-$qt_version-$key" WebAssembly build_qtbase "${1:-}"
