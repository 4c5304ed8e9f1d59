#!/usr/bin/env bash
# A build-up series in a real X11 window under Xvfb with a window manager, driven as a teacher
# would: the flux up to 10000 by its spin button, Ctrl+B, Return on the dialog's Start. The
# window of the series must appear once the last count is reached, and its Save… through the
# program's file dialog must write the strip of five pictures with the readouts of each.
# With SCREENSHOT_TO=FILE it also saves the series window with its frame, as the README shows it.
# Usage: buildup-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) without the tools.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare identify "$window_manager"
# A home of its own: the save dialog opens in its Pictures folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME"

# Wide enough for the series window at its full start size.
desktop_screen=1600x900x24
start_program_window "$window_manager" "$program"
main=$window

for _ in $(seq 19); do click "$main" 330 468; done # the spin button's upper half, up to 10000
press "$main" ctrl+b
dialog=$(find_window "$program_pid" '^Build-up series$' 20) || abort "Ctrl+B opened no dialog within 20 s"
await_still_window "$dialog" || abort "the build-up dialog did not settle within 30 s"
activate "$dialog"
xdotool key Return # Start, with the classic counts

# 70000 electrons at 10000 a second: seven simulated seconds, more on a starved machine.
series=$(find_window "$program_pid" 'Velmora.*build-up series' 120) ||
  abort "no window of the series 120 s after Start"
wait_until 30 window_framed "$series" || abort "$window_manager did not frame the series window in 30 s"
await_still_window "$series" || abort "the series window did not settle within 30 s"
echo "series window: $(xdotool getwindowname "$series")"

if [ -n "${SCREENSHOT_TO:-}" ]; then
  xdotool mousemove 0 899
  await_still_window "$series" || true
  import -frame -window "$series" "$work/shot.png"
  convert "$work/shot.png" +repage -strip "$SCREENSHOT_TO"
fi

# Save… by its underlined letter, then accept the dialog's offer.
press "$series" alt+s
saved="$HOME/Pictures/velmora-build-up-10-to-70000.png"
accept_save_dialog '^Save build-up series$' "$saved"

# Five pictures of 777 x 409 with their 28-pixel caption strips, 16 pixels apart and from the
# edges, at the scale of the X server's 96 dpi.
size=$(identify -format '%wx%h' "$saved")
[ "$size" = 3981x469 ] || fail "the saved strip is $size, not 3981x469"
description=$(identify -format '%[Description]' "$saved")
for count in 10 100 3000 20000; do
  LC_ALL=C grep -q "^$count electrons .*Electron flux = 10000 el\./s/cm^2" <<<"$description" ||
    fail "the strip's description has no line for $count electrons at flux 10000: $description"
done
LC_ALL=C grep -q "^70000 electrons .*Time = 7 s .*Electron flux = 10000 el\./s/cm^2" <<<"$description" ||
  fail "the strip's description has no line for 70000 electrons at 7 s: $description"
kill -0 "$program_pid" || fail "the program ended"
[ "$status" = 0 ] && echo "ok"
exit $status
