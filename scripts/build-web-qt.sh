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
# VELMORA_QT_CACHE   where the built Qt folders live (default /var/cache/velmora)
# VELMORA_QT_JOBS    parallel compile jobs (default: the cores, at most 10)
#
# Qt's wasm support looks for an emsdk through $EMSDK/.emscripten; the Qt folder carries a
# stand-in, emsdk/, whose emscripten root is links to Debian's em* tools (scripts/web-env.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cache=${VELMORA_QT_CACHE:-/var/cache/velmora}
cores=$(nproc)
jobs=${VELMORA_QT_JOBS:-$((cores < 10 ? cores : 10))}

# The host tools (moc, rcc, uic) must be the very version that is cross-built.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${host_version%%+*}
qt_version=${qt_version%%-*}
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
prefix=$cache/qt6-wasm-$qt_version-$key

if [ "${1:-}" = --print ]; then
  echo "$prefix"
  exit 0
fi
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.qt6-wasm.lock"
flock 9

# Sources of a Debian source package, with Debian's patches applied, into the current folder.
fetch_source() { # package version
  apt-get -o DPkg::Lock::Timeout=900 source -qq "$1=$2" >>"$log" 2>&1
}
fail_with_log() { tail -40 "$log" >&2; exit 1; }

build_qtbase() {
  fetch_source qt6-base "$host_version" || fail_with_log
  local src start=$SECONDS
  src=$(find "$PWD" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  "$root/scripts/make-emsdk-standin.sh" "$prefix/emsdk"
  # shellcheck source=web-env.sh
  source "$root/scripts/web-env.sh" "$prefix"
  mkdir -p build-qtbase
  (cd build-qtbase && "$src/configure" -prefix "$prefix" "${qtbase_options[@]}" -- \
    "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain") >>"$log" 2>&1 ||
    fail_with_log
  echo "qtbase configured in $((SECONDS - start)) s" >&2
  cmake --build build-qtbase --parallel "$jobs" >>"$log" 2>&1 || fail_with_log
  cmake --install build-qtbase >>"$log" 2>&1 || fail_with_log
  echo "qtbase built in $((SECONDS - start)) s" >&2
}

work=$cache/work-wasm-$qt_version-$key
rm -rf "$work"
mkdir -p "$work"
cd "$work"
log=$work/build.log
echo "Building Qt $qt_version for WebAssembly into $prefix ($jobs jobs; log in $log)" >&2
if [ ! -e "$prefix/.complete" ]; then
  rm -rf "$prefix"
  build_qtbase
  cp "$log" "$prefix/velmora-build.log"
  touch "$prefix/.complete"
fi
cd "$cache"
rm -rf "$work"
echo "$prefix"
