#!/usr/bin/env bash
# Cross-builds, once, qtbase (the one Qt module the program uses) for 64-bit Windows from
# Debian's own source package, with Debian's host Qt as the host tools, and installs it into a
# cache folder that later builds reuse. The folder's name carries the Qt version and a digest of
# the configure options, so a change of either builds a new one beside the old.
#
#   scripts/build-windows-qt.sh            build if missing; print the Qt folder
#   scripts/build-windows-qt.sh --print    print the Qt folder only
#
# VELMORA_QT_CACHE, VELMORA_QT_JOBS and JOBS as in scripts/qt-cache-lib.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# shellcheck source=qt-cache-lib.sh
source "$root/scripts/qt-cache-lib.sh"

qtbase_options=(
  -release -shared
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-zstd -no-feature-vulkan
  -no-feature-network -no-feature-sql -no-feature-tabletevent
  -no-feature-androiddeployqt
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion
)
cmake_options=(
  -G Ninja
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$(printf '%s\n' "$host_version" "${qtbase_options[@]}" "${cmake_options[@]}" |
  cat - "$toolchain" | sha256sum | cut -c1-10)
prefix=$qt_cache/qt6-win64-$qt_version-$key

build_qtbase() {
  fetch_qtbase_source
  qt_cache_build_qtbase "$prefix" "${qtbase_options[@]}" -- \
    "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}

qt_cache_provide "$prefix" qt6-win64 "work-$qt_version-$key" Windows build_qtbase "${1:-}"
