#!/usr/bin/env bash
# make windows: cross-builds the program for 64-bit Windows and packs it as
#   build-windows/velmora-<version>-win64.zip        (portable: unzip and run velmora.exe)
#   build-windows/velmora-<version>-win64-setup.exe  (installer with Start-menu entry)
# Installs what it needs (Debian packages), builds Qt for Windows once into a cache folder
# (scripts/build-windows-qt.sh), then the program with Qt's own CMake toolchain file.
# BUILD_DIR (default build-windows) and JOBS as for the Linux build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD_DIR:-build-windows}
jobs=${JOBS:-$(nproc)}

scripts/install-windows-deps.sh
qt=$(scripts/build-windows-qt.sh)

# Qt's toolchain file chains to the MinGW one Qt was built with; take this checkout's copy so
# the cached Qt does not depend on the folder it was built from.
# -O2 as the Linux build has it: GCC 12 warns falsely inside std::string at -O3 (-Wrestrict).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DVELMORA_BUILD_BENCHMARKS=OFF ${VELMORA_WINDOWS_CMAKE_FLAGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack -G ZIP && cpack -G NSIS)
