# shellcheck shell=bash
# Sourced by scripts/build-windows-qt.sh and scripts/build-web-qt.sh: what the two share in
# building one qtbase, once, into a cache folder that later builds reuse.
#
# VELMORA_QT_CACHE   where the built Qt folders live (default /var/cache/velmora)
# VELMORA_QT_JOBS    parallel compile jobs (default: JOBS, or else the cores; at most 10)
qt_cache=${VELMORA_QT_CACHE:-/var/cache/velmora}
qt_jobs_wanted=${JOBS:-$(nproc)}
qt_jobs=${VELMORA_QT_JOBS:-$((qt_jobs_wanted < 10 ? qt_jobs_wanted : 10))}

# The host tools (moc, rcc, uic) must be the very version that is cross-built.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${host_version%%+*}
qt_version=${qt_version%%-*}

fail_with_log() { tail -40 "$log" >&2; exit 1; }

# Debian's qtbase sources of the host tools' version, with Debian's patches applied, into the
# current folder; sets qtbase_source to their folder.
fetch_qtbase_source() {
  apt-get -o DPkg::Lock::Timeout=900 source -qq "qt6-base=$host_version" >>"$log" 2>&1 ||
    fail_with_log
  qtbase_source=$(find "$PWD" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
}

# Prints the Qt folder PREFIX, building it first with BUILD_FUNCTION (run in an empty work
# folder, its output in $log) unless it is complete already or the first argument is --print.
# One build at a time per LOCK_NAME; the work folder is WORK_NAME under the cache.
#   qt_cache_provide PREFIX LOCK_NAME WORK_NAME TARGET_NAME BUILD_FUNCTION [--print]
qt_cache_provide() {
  local prefix=$1 lock_name=$2 work_name=$3 target_name=$4 build_function=$5
  if [ "${6:-}" = --print ] || [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi

  mkdir -p "$qt_cache"
  exec 9>"$qt_cache/.$lock_name.lock"
  flock 9

  local work=$qt_cache/$work_name
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work" || exit 1
  log=$work/build.log
  echo "Building Qt $qt_version for $target_name into $prefix ($qt_jobs jobs; log in $log)" >&2
  if [ ! -e "$prefix/.complete" ]; then
    rm -rf "$prefix"
    "$build_function"
    cp "$log" "$prefix/velmora-build.log"
    touch "$prefix/.complete"
  fi
  cd "$qt_cache" || exit 1
  rm -rf "$work"
  echo "$prefix"
}

# Configures, builds and installs the sources in $qtbase_source into PREFIX.
#   qt_cache_build_qtbase PREFIX CONFIGURE_OPTION... -- CMAKE_OPTION...
qt_cache_build_qtbase() {
  local prefix=$1 start=$SECONDS
  shift
  mkdir -p build-qtbase
  (cd build-qtbase && "$qtbase_source/configure" -prefix "$prefix" "$@") >>"$log" 2>&1 || fail_with_log
  echo "qtbase configured in $((SECONDS - start)) s" >&2
  cmake --build build-qtbase --parallel "$qt_jobs" >>"$log" 2>&1 || fail_with_log
  cmake --install build-qtbase >>"$log" 2>&1 || fail_with_log
  echo "qtbase built in $((SECONDS - start)) s" >&2
}
