# shellcheck shell=bash
# Sourced: the environment for Debian's emscripten and the wasm Qt in QT_FOLDER.
#   source scripts/web-env.sh QT_FOLDER [JOBS]
# Debian's emscripten finds its JavaScript modules (acorn) in Debian's node folder, which a
# node from elsewhere (NodeSource's) does not search by itself.
export EMSDK=$1/emsdk
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Each emcc link runs its archive reads and JavaScript optimiser passes in as many processes
# as the machine has cores, beside the build's own JOBS: at most JOBS of them.
if [ -n "${2:-}" ]; then
  export EMCC_CORES=$2
fi
