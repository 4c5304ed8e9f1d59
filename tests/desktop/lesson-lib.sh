# The steps the profile lessons' checks share, on top of check-lib.sh (source that first).
# shellcheck shell=bash

# step_in MAIN: a real click on the main window's Step button.
step_in() { click "$1" 509 480; }

# reference_then_clear MAIN: the flux up to 10000 by the spin button's upper half, Ctrl+I for the
# profile (sets $profile), two Steps, Keep as reference (Ctrl+R) in the profile, Clear.
reference_then_clear() {
  local main=$1
  for _ in $(seq 19); do click "$main" 330 468; done
  press "$main" ctrl+i
  profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
  wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"
  step_in "$main"
  step_in "$main"
  wait_title "$profile" "* — 20000 electrons" || fail "after two Steps at flux 10000 the profile title is '$(title_of "$profile")'"
  press "$profile" ctrl+r
  click "$main" 749 480 # Clear
  wait_title "$profile" "* — 0 electrons" || fail "after Clear the profile title is '$(title_of "$profile")'"
}

# open_setup_panel MAIN: Ctrl+E, then the panel once framed (sets $panel).
open_setup_panel() {
  press "$1" ctrl+e
  panel=$(find_window "$program_pid" 'experiment setup' 20) || abort "Ctrl+E opened no setup panel within 20 s"
  wait_until 30 window_framed "$panel" || abort "$window_manager did not frame the setup panel in 30 s"
}

# save_profile_with_frame FILE: Esc closes the setup panel, then the profile window with its
# title bar and borders goes to FILE, as the README shows it.
save_profile_with_frame() {
  press "$panel" Escape
  wait_until 10 sh -c "! xwininfo -id $panel 2>/dev/null | grep -q IsViewable" || fail "Esc did not close the setup panel"
  activate "$profile"
  xdotool mousemove 0 899
  await_still_window "$profile" || true
  local left top
  left=$(left_of "$profile")
  top=$(top_of "$profile")
  import -window root -crop "$(($(width_of "$profile") + 16))x$(($(height_of "$profile") + 46))+$((left - 8))+$((top - 32))" "$work/shot.png"
  convert "$work/shot.png" +repage -colors 128 -strip "$1"
}
