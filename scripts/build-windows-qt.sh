#!/usr/bin/env bash
# Cross-builds, once, the Qt modules the program uses for 64-bit Windows from Debian's own
# source packages, with Debian's host Qt as the host tools, and installs them into a cache
# folder that later builds reuse. The folder's name carries the Qt version and a digest of
# qtbase's configure options, so a change of either builds a new one beside the old. Further
# modules go into the same folder, each marked with a digest of its own recipe; one whose
# sources cannot be fetched is left out with a warning and tried again on the next run.
#
#   scripts/build-windows-qt.sh            build if missing; print the Qt folder
#   scripts/build-windows-qt.sh --print    print the Qt folder only
#
# VELMORA_QT_CACHE   where the built Qt folders live (default /var/cache/velmora)
# VELMORA_QT_JOBS    parallel compile jobs (default: the cores, at most 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

cache=${VELMORA_QT_CACHE:-/var/cache/velmora}
cores=$(nproc)
jobs=${VELMORA_QT_JOBS:-$((cores < 10 ? cores : 10))}

# The host tools (moc, rcc, uic) must be the very version that is cross-built.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${host_version%%+*}
qt_version=${qt_version%%-*}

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
key=$(printf '%s\n' "$host_version" "${qtbase_options[@]}" "${cmake_options[@]}" qt6-charts |
  cat - "$toolchain" | sha256sum | cut -c1-10)
prefix=$cache/qt6-win64-$qt_version-$key

# Qt Charts: Debian's qt6-charts of the host's version; where its sources cannot be fetched,
# Debian's Qt Charts 5.15 sources, whose classes Qt 6's Charts took over, made to build with
# Qt 6 by scripts/qtcharts5-on-qt6.
charts_port=$root/scripts/qtcharts5-on-qt6
charts_key=$(cat "$charts_port"/* | sha256sum | cut -c1-10)
charts_marker=$prefix/.module-charts-$charts_key

if [ "${1:-}" = --print ]; then
  echo "$prefix"
  exit 0
fi
if [ -e "$prefix/.complete" ] && [ -e "$charts_marker" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.qt6-win64.lock"
flock 9

# Sources of a Debian source package, with Debian's patches applied, into the current folder.
fetch_source() { # package version
  apt-get -o DPkg::Lock::Timeout=900 source -qq "$1=$2" >>"$log" 2>&1
}
source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -1; }
fail_with_log() { tail -40 "$log" >&2; exit 1; }

build_qtbase() {
  fetch_source qt6-base "$host_version" || fail_with_log
  local src start=$SECONDS
  src=$(find "$PWD" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  mkdir -p build-qtbase
  (cd build-qtbase && "$src/configure" -prefix "$prefix" "${qtbase_options[@]}" -- \
    "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain") >>"$log" 2>&1 || fail_with_log
  echo "qtbase configured in $((SECONDS - start)) s" >&2
  cmake --build build-qtbase --parallel "$jobs" >>"$log" 2>&1 || fail_with_log
  cmake --install build-qtbase >>"$log" 2>&1 || fail_with_log
  echo "qtbase built in $((SECONDS - start)) s" >&2
}

build_charts() {
  local start=$SECONDS version src
  local configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix")
  version=$(source_version qt6-charts)
  if fetch_source qt6-charts "$version"; then
    src=$(find "$PWD" -maxdepth 1 -type d -name 'qt6-charts-*' | head -1)
    cmake -S "$src" -B build-charts "${configure[@]}" >>"$log" 2>&1 || fail_with_log
  else
    version=$(source_version qtcharts-opensource-src)
    echo "qt6-charts sources not available; building Qt Charts from qtcharts-opensource-src $version" >&2
    fetch_source qtcharts-opensource-src "$version" || {
      echo "warning: no Qt Charts sources could be fetched; Qt is built without Qt Charts" >&2
      return 0
    }
    src=$(find "$PWD" -maxdepth 1 -type d -name 'qtcharts-opensource-src-*' | head -1)
    "$charts_port/port.sh" "$src/src/charts" >>"$log" 2>&1 || fail_with_log
    cmake -S "$charts_port" -B build-charts "${configure[@]}" -DCHARTS_SOURCE="$src/src/charts" \
      >>"$log" 2>&1 || fail_with_log
  fi
  cmake --build build-charts --parallel "$jobs" >>"$log" 2>&1 || fail_with_log
  cmake --install build-charts >>"$log" 2>&1 || fail_with_log
  rm -f "$prefix"/.module-charts-*
  touch "$charts_marker"
  echo "Qt Charts built in $((SECONDS - start)) s" >&2
}

work=$cache/work-$qt_version-$key
rm -rf "$work"
mkdir -p "$work"
cd "$work"
log=$work/build.log
echo "Building Qt $qt_version for Windows into $prefix ($jobs jobs; log in $log)" >&2
if [ ! -e "$prefix/.complete" ]; then
  rm -rf "$prefix"
  build_qtbase
  cp "$log" "$prefix/velmora-build.log"
  touch "$prefix/.complete"
fi
[ -e "$charts_marker" ] || build_charts
cd "$cache"
rm -rf "$work"
echo "$prefix"
