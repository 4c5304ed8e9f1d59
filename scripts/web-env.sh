# Sourced: the environment for Debian's emscripten and the wasm Qt in QT_FOLDER.
#   source scripts/web-env.sh QT_FOLDER
# Debian's emscripten finds its JavaScript modules (acorn) in Debian's node folder, which a
# node from elsewhere (NodeSource's) does not search by itself.
export EMSDK=$1/emsdk
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
