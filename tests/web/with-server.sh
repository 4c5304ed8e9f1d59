#!/usr/bin/env bash
# Serves FOLDER on 127.0.0.1 with Python's web server, on a free port, while COMMAND runs with
# VELMORA_WEB_BASE set to the server's address (http://127.0.0.1:PORT); stops it afterwards.
#   tests/web/with-server.sh FOLDER COMMAND [ARGUMENT...]
set -euo pipefail
folder=$1
shift
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Port 0: the system picks a free one, and the server says which. The log is there before the
# server, which may start late on a loaded machine.
: >"$work/server.log"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" >"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 200); do
  port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "FAIL: Python's web server did not start: $(cat "$work/server.log")"; exit 1; }
VELMORA_WEB_BASE=http://127.0.0.1:$port "$@"
