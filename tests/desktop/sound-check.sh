#!/usr/bin/env bash
# The electrons heard through a real audio stack: a PulseAudio server of the check's own with a
# null sink, the program in a real X11 window under Xvfb, and the sink's monitor recorded with
# parec into ClickCount. Ctrl+M turns the sound on (and keeps it in the settings file); the
# setup panel's Arrival times choose random ones; at flux 1 and flux 10 the stream runs for 20 s,
# and the clicks heard must match the electrons the profile counts, within 2. At flux 10000 the
# rattle must be heard, and gone within 0.2 s of Stop: no backlog.
# Usage: sound-check.sh PROGRAM CLICKCOUNT [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is
# missing: Debian's pulseaudio and pulseaudio-utils. SOUND_SETTINGS names the settings file
# where the program keeps it elsewhere than on Linux (tests/windows/wine-sound-check.sh).
set -euo pipefail
program=$1
click_count=$2
window_manager=${3:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare pulseaudio parec pactl "$window_manager"

# How long each low-flux stream runs: the recording's length, not a wait for something.
stream_s=20
most_click_difference=2
# From Stop to the last loud sample that reached the recorder.
most_silence_ms=200

# --- the audio stack -------------------------------------------------------------------------
# A server of the check's own, reached only through its socket in $work; its null sink the
# default (the only) output. No session bus, no cookie, nothing of the user's.
export HOME="$work" XDG_CONFIG_HOME="$work/config" PULSE_RUNTIME_PATH="$work/pulse" \
  PULSE_STATE_PATH="$work/pulse-state" PULSE_SERVER="unix:$work/pulse/native"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  -L "module-null-sink sink_name=velmora_check rate=48000 channels=1" \
  --log-target=file:"$work/pulse.log" &
pids+=("$!")
wait_until 20 eval 'pactl info >/dev/null 2>&1' ||
  abort "PulseAudio did not answer within 20 s: $(tail -n 3 "$work/pulse.log" | tr '\n' ' ')"
parec --device=velmora_check.monitor --format=s16le --rate=48000 --channels=1 --raw \
  --latency-msec=10 2>"$work/parec.log" | "$click_count" >"$work/counts" &
pids+=("$!")
# recorded: the recorder's last line, "WALL_NS CLICKS LAST_LOUD_NS".
recorded() { tail -n 1 "$work/counts" 2>/dev/null; }
recording() { [ -n "$(recorded)" ]; }
wait_until 20 recording || abort "parec recorded nothing from the null sink within 20 s: $(cat "$work/parec.log")"
clicks_now() { recorded | awk '{print $2}'; }
recorded_past() { [ "$(recorded | awk '{print $1}')" -gt "$1" ]; }
now_ns() { date +%s%N; }

desktop_screen=1600x900x24
start_program_window "$window_manager" "$program"
main=$window

press "$main" ctrl+i
profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"
press "$main" ctrl+e
panel=$(find_window "$program_pid" 'experiment setup' 20) || abort "Ctrl+E opened no setup panel within 20 s"
wait_until 30 window_framed "$panel" || abort "$window_manager did not frame the setup panel in 30 s"
press "$panel" alt+a
press "$panel" Down
wait_title "$profile" "* — random arrivals" || abort "the Arrival times left the profile title at '$(title_of "$profile")'"
press "$panel" Escape
wait_until 10 sh -c "! xwininfo -id $panel 2>/dev/null | grep -q IsViewable" || fail "Esc did not close the setup panel"

press "$main" ctrl+m
settings=${SOUND_SETTINGS:-$XDG_CONFIG_HOME/velmora/velmora.ini}
wait_until 10 grep -qs '^sound=true' "$settings" || fail "Ctrl+M kept no sound=true in $settings"
# The sound's stream is there once the server lists it.
wait_until 10 eval '[ -n "$(pactl list short sink-inputs)" ]' || abort "Ctrl+M opened no stream on the server"

flux_up() { local _; for _ in $(seq "$1"); do click "$main" 330 468; done; }
flux_down() { local _; for _ in $(seq "$1"); do click "$main" 330 488; done; }
run() { click "$main" 589 480; }
stop() { click "$main" 669 480; }
clear_screen() { click "$main" 749 480; }
electrons() { title_of "$profile" | sed -n 's/.* — \([0-9]*\) electrons.*/\1/p'; }

# stream_heard FLUX: runs for $stream_s, stops, and compares the clicks with the electrons.
stream_heard() {
  local before after count stopped
  clear_screen
  wait_title "$profile" "* — 0 electrons*" || fail "Clear left the profile title at '$(title_of "$profile")'"
  before=$(clicks_now)
  run
  sleep "$stream_s"
  stop
  stopped=$(now_ns)
  # Until the recording has gone half a second past Stop, and the profile shows the last dot.
  wait_until 10 recorded_past $((stopped + 500000000)) || fail "the recording stalled after Stop at flux $1"
  wait_until 10 eval '[ "$(title_of "$profile")" = "$(sleep 0.2; title_of "$profile")" ]' || true
  after=$(clicks_now)
  count=$(electrons)
  [ -n "$count" ] || { fail "no electron count in the profile title '$(title_of "$profile")'"; return; }
  echo "flux $1, random arrivals, ${stream_s} s: $((after - before)) clicks heard, $count electrons"
  local difference=$((after - before - count))
  [ "${difference#-}" -le "$most_click_difference" ] ||
    fail "at flux $1 $((after - before)) clicks were heard for $count electrons"
}

flux_down 18 # 100 → 10 → 1
stream_heard 1
flux_up 9 # 1 → 10
stream_heard 10

flux_up 27 # 10 → 100 → 1000 → 10000
clear_screen
run
loud_now() { [ $(( $(now_ns) - $(recorded | awk '{print $3}') )) -lt 100000000 ]; }
wait_until 10 loud_now || fail "no rattle was heard at flux 10000"
sleep 2
loud_now || fail "the rattle at flux 10000 fell silent while the stream ran"
# The moment Stop is clicked, the window already active.
activate "$main"
stopped=$(now_ns)
xdotool mousemove --window "$main" 669 480 click 1
wait_until 10 recorded_past $((stopped + 500000000)) || fail "the recording stalled after Stop at flux 10000"
last_loud=$(recorded | awk '{print $3}')
after_ms=$(( (last_loud - stopped) / 1000000 ))
echo "flux 10000: the last sound reached the recorder ${after_ms} ms after Stop"
[ "$after_ms" -le "$most_silence_ms" ] || fail "the sound went on ${after_ms} ms after Stop at flux 10000"
exit $status
