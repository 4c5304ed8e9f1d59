# The web build's tests run under node. Emscripten's code loads its .wasm file from disk only
# where node has no fetch of its own (node 18 and later have one, for URLs).
find_program(VELMORA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_NODE} --no-experimental-fetch)
