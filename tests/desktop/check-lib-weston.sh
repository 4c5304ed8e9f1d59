# SPDX-License-Identifier: GPL-3.0-or-later
# The real-window checks' library on weston (check-lib.sh has the rest and the waits): where a
# Wayland client's window is, as the compositor says, and the pointer put where a click goes.
# Source it from bash. Needs weston 10 started with --debug, weston-debug, xwininfo, xdotool,
# timeout; WAYLAND_DISPLAY and XDG_RUNTIME_DIR name that weston, DISPLAY the X server that its
# x11 backend shows its output in.
#
# `weston-debug scene-graph` prints one dump and exits (about 10 ms). A toplevel's view there
# reads, on weston 10.0.1:
#   View 0 (role xdg_toplevel, PID 17152, surface ID 16, top-level window 'Velmora' of org.velmora.Velmora, 0x559db5c8d190):
#           position: (199, 110) -> (997, 651)
#           [opaque: (202, 140) -> (994, 648)]
#           outputs: 0 (screen0) (primary)
#           [buffer not available]
# "position" is the surface's box in the compositor's global coordinates, Qt's decoration
# included (Qt's window geometry is its whole surface); "opaque" is the region that the client
# declared opaque, which with Qt's decoration is the client area until an interactive resize
# leaves it stale. A closing window
# fades out as a view with "PID 0", "[no description available]" and an "alpha:" line; a
# minimised one is in no listed layer. Views are listed top first, layer by layer.
#
# Functions (each prints nothing and returns non-zero, with a message on stderr, when it
# cannot answer):
#   weston_client_box PID [TITLE]    "W H X Y": the client area in X root coordinates
#   weston_frame_box PID [TITLE]     "W H X Y": the whole surface, decoration included
#   weston_is_maximised PID [TITLE]  0: the frame fills its output below the panel; 1: not;
#                                    2: no such toplevel shown (minimised, say)
#   weston_is_minimised PID [TITLE]  0: the process lives and weston shows no such toplevel;
#                                    1: it shows one
#   weston_views_over PID [TITLE]    "role pid label" of each view above the client area that
#                                    overlaps it (the pointer's cursor too)
#   weston_settled                   0: nothing fades and every output has repainted; 1: not
#   weston_pointer_to X Y            puts weston's pointer at X Y on the X root (see below)
#   weston_pointer_at X Y            0: weston's cursor covers X Y on the root; 1: not
#   weston_panel_middle              "X Y": the middle of the (first) panel on the root
#   weston_views, weston_outputs     the parsed dump, one line a view or output (see below)
# With TITLE the window's title must be TITLE; without it, PID must have just one toplevel.
# PID "-" stands for any client (for a program started under a wrapper that forks, such as
# timeout): then give TITLE. The PID weston gives is the one on the client's socket.

# Qt's decoration around the client area: left top right bottom (its opaque region, as
# weston_views lists it, shows them); a wholly opaque surface must have margins 0 0 0 0.
: "${WESTON_GEOMETRY_MARGINS:=3 30 3 3}"
: "${WESTON_GEOMETRY_TIMEOUT:=5}"

_wg_err() { echo "weston-geometry: $*" >&2; }

# The raw dump.
weston_scene_graph() {
  local out rc=0
  out=$(timeout "$WESTON_GEOMETRY_TIMEOUT" weston-debug scene-graph 2>&1) || rc=$?
  if [ "$rc" != 0 ] || [[ $out != *"Weston scene graph at"* ]]; then
    _wg_err "weston-debug scene-graph failed (exit $rc; weston started without --debug?): $(head -n 3 <<<"$out" | tr '\n' ' ')"
    return 1
  fi
  printf '%s\n' "$out"
}

# Views, tab-separated, top first:
#   layer  index  role  pid  "x1 y1 x2 y2"  opaque  alpha  output  label
# opaque is "x1 y1 x2 y2", "full" or "none"; alpha is 1 when the dump gives none; output is the
# view's primary output; label is the shell's description, for a toplevel
# "top-level window 'TITLE' of APP_ID".
# Outputs, tab-separated, as lines starting with "output":
#   output  name  "x1 y1 x2 y2"  scale  repaint-status
_wg_parse() {
  awk '
    function nums(s) { gsub(/->/, " ", s); gsub(/[^-0-9]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
    function flush() {
      if (view) print layer "\t" idx "\t" role "\t" pid "\t" box "\t" opaque "\t" alpha "\t" out "\t" label
      if (oname != "") print "output\t" oname "\t" obox "\t" scale "\t" status
      view = 0; oname = ""
    }
    /^Output [0-9]+ \(/ { flush(); oname = $0; sub(/^Output [0-9]+ \(/, "", oname); sub(/\):$/, "", oname); next }
    /^Layer [0-9]+ / { flush(); layer = $2; next }
    oname != "" && /^\tposition: / { obox = nums($0); next }
    oname != "" && /^\tscale: / { scale = $2; next }
    oname != "" && /^\trepaint status: / { status = $0; sub(/^\trepaint status: /, "", status); next }
    /^\tView [0-9]+ \(role / {
      flush(); view = 1; idx = $2
      line = $0; sub(/^\tView [0-9]+ \(role /, "", line)
      role = line; sub(/, PID .*/, "", role)
      pid = line; sub(/^.*, PID /, "", pid); sub(/,.*/, "", pid)
      label = line; sub(/^.*, PID [-0-9]+, surface ID [0-9]+, /, "", label)
      sub(/, (0x[0-9a-fA-F]+|\(nil\))\):$/, "", label)
      box = "?"; opaque = "none"; alpha = 1; out = "-"
      next
    }
    view && /^\t\tposition: / { box = nums($0); next }
    view && /^\t\t\[fully opaque\]/ { opaque = "full"; next }
    view && /^\t\t\[not opaque\]/ { opaque = "none"; next }
    view && /^\t\t\[opaque: / { opaque = nums($0); next }
    view && /^\t\talpha: / { alpha = $2; next }
    view && /^\t\toutputs: / {
      n = split($0, part, /[()]/); out = part[2]
      for (i = 2; i + 2 <= n; i += 2) if (part[i + 2] == "primary") out = part[i]
      next
    }
    END { flush() }
  '
}
weston_views() { local d; d=$(weston_scene_graph) || return 1; _wg_parse <<<"$d" | grep -v '^output	'; }
weston_outputs() { local d; d=$(weston_scene_graph) || return 1; _wg_parse <<<"$d" | grep '^output	' | cut -f2-; }

# Where weston's x11 backend shows output NAME on the X root: its window is named
# "Weston Compositor - NAME", class "Weston Compositor". Prints "X Y W H".
weston_output_window() {
  local name=$1 id info found=0 x y w h
  for id in $(xwininfo -root -tree 2>/dev/null |
    awk -v n="\"Weston Compositor - $name\": (" 'index($0, n) && /"Weston Compositor"\)/ {print $1}'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    found=$((found + 1))
    read -r x y w h < <(awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
      /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}' <<<"$info")
  done
  [ "$found" = 1 ] && { echo "$x $y $w $h"; return 0; }
  _wg_err "$found viewable X windows named 'Weston Compositor - $name' on $DISPLAY (want one)"
  return 1
}

# "x1 y1 x2 y2" moved by (_wg_dx, _wg_dy); fails unless given four integers.
_wg_shift() {
  [[ $1 =~ ^(-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)$ ]] || return 1
  echo "$((BASH_REMATCH[1] + _wg_dx)) $((BASH_REMATCH[2] + _wg_dy)) $((BASH_REMATCH[3] + _wg_dx)) $((BASH_REMATCH[4] + _wg_dy))"
}

# One snapshot: the toplevel of PID [TITLE] and its output, in X root coordinates. Sets
#   _wg_frame "x1 y1 x2 y2"   _wg_opaque "x1 y1 x2 y2" or ""   _wg_out "x1 y1 x2 y2"
#   _wg_opaque_kind region, full or none
#   _wg_panel (panel height on that output, 0 if none)   _wg_line (the view's parsed line)
#   _wg_all (every parsed view)   _wg_dx _wg_dy (root = global + d)
# Returns 1 when no such toplevel is shown, 2 when several are, 3 on any other failure.
_wg_locate() {
  local pid=$1 title=${2-} usetitle=${2+1} dump parsed matches count oline ox1 oy1 ox2 oy2 scale
  local rx ry rw rh
  dump=$(weston_scene_graph) || return 3
  parsed=$(_wg_parse <<<"$dump")
  _wg_all=$(grep -v '^output	' <<<"$parsed")
  matches=$(awk -F'\t' -v pid="$pid" -v title="$title" -v usetitle="$usetitle" '
    $3 == "xdg_toplevel" && (pid == "-" ? $4 > 0 : $4 == pid) && $7 == 1 {
      if (usetitle != "") {
        want = "top-level window '\''" title "'\''"
        if (index($9, want) != 1) next
        rest = substr($9, length(want) + 1)
        if (rest != "" && rest !~ /^ of /) next
      }
      print
    }' <<<"$_wg_all")
  count=$(grep -c . <<<"$matches" || true)
  if [ "$count" = 0 ]; then
    _wg_err "weston shows no toplevel of PID $pid${usetitle:+ titled \"$title\"}"
    return 1
  elif [ "$count" != 1 ]; then
    _wg_err "weston shows $count toplevels of PID $pid${usetitle:+ titled \"$title\"}: $(cut -f9 <<<"$matches" | paste -sd ';')"
    return 2
  fi
  _wg_line=$matches
  local out box opaque
  IFS=$'\t' read -r _ _ _ _ box opaque _ out _ <<<"$_wg_line"
  oline=$(awk -F'\t' -v n="$out" '$1 == "output" && $2 == n' <<<"$parsed")
  [ -n "$oline" ] || { _wg_err "the window's output '$out' is not in the dump"; return 3; }
  IFS=$'\t' read -r _ _ ob scale _ <<<"$oline"
  read -r ox1 oy1 ox2 oy2 <<<"$ob"
  [ "$scale" = 1 ] || { _wg_err "output $out has scale $scale: not supported"; return 3; }
  read -r rx ry rw rh < <(weston_output_window "$out") || return 3
  [ -n "$rx" ] || return 3
  if [ "$rw $rh" != "$((ox2 - ox1)) $((oy2 - oy1))" ]; then
    _wg_err "weston's X window for $out is ${rw}x$rh, the output $((ox2 - ox1))x$((oy2 - oy1))"
    return 3
  fi
  _wg_dx=$((rx - ox1)) _wg_dy=$((ry - oy1))
  _wg_frame=$(_wg_shift "$box") || { _wg_err "cannot read the view's position '$box'"; return 3; }
  _wg_out=$(_wg_shift "$ob") || { _wg_err "cannot read the output's position '$ob'"; return 3; }
  _wg_opaque="" _wg_opaque_kind=$opaque
  if [[ $opaque == *" "* ]]; then
    _wg_opaque_kind=region
    _wg_opaque=$(_wg_shift "$opaque") || { _wg_err "cannot read the opaque region '$opaque'"; return 3; }
  fi
  _wg_panel=$(awk -F'\t' -v n="$out" '$9 == "panel for output " n {split($5, b, " "); print b[4] - b[2]; exit}' <<<"$_wg_all")
  _wg_panel=${_wg_panel:-0}
  return 0
}

weston_frame_box() {
  local x1 y1 x2 y2
  _wg_locate "$@" || return
  read -r x1 y1 x2 y2 <<<"$_wg_frame"
  echo "$((x2 - x1)) $((y2 - y1)) $x1 $y1"
}

_wg_client() {
  local x1 y1 x2 y2 l t r b
  read -r x1 y1 x2 y2 <<<"$_wg_frame"
  read -r l t r b <<<"$WESTON_GEOMETRY_MARGINS"
  _wg_client_edges="$((x1 + l)) $((y1 + t)) $((x2 - r)) $((y2 - b))"
  if [ "$_wg_opaque_kind" = full ] && [ "$l $t $r $b" != "0 0 0 0" ]; then
    _wg_err "the client declares its whole surface ($_wg_frame) opaque: no client-side decoration? (then WESTON_GEOMETRY_MARGINS='0 0 0 0')"
    return 3
  fi
  # The opaque region is only a hint: after an interactive resize Qt leaves a stale one that
  # reaches over the right and bottom margins. The client area is the surface less the margins.
}

weston_client_box() {
  local x1 y1 x2 y2
  _wg_locate "$@" || return
  _wg_client || return
  read -r x1 y1 x2 y2 <<<"$_wg_client_edges"
  echo "$((x2 - x1)) $((y2 - y1)) $x1 $y1"
}

# Maximised: the frame spans its output's width, from the panel's lower edge (the output's top
# without a panel) to the output's bottom. The dump has no state flags: this is the box that
# desktop-shell gives a maximised window (a window that merely has that size counts too).
weston_is_maximised() {
  local x1 y1 x2 y2 q1 q2 q3 q4
  _wg_locate "$@" || return 2
  read -r x1 y1 x2 y2 <<<"$_wg_frame"
  read -r q1 q2 q3 q4 <<<"$_wg_out"
  [ "$x1 $y1 $x2 $y2" = "$q1 $((q2 + _wg_panel)) $q3 $q4" ]
}

# Minimised: PID runs, and weston lists no toplevel of it in any layer. It cannot be told apart
# from a window not mapped yet or one the program has closed: check it was shown before.
weston_is_minimised() {
  local rc=0
  [ "$1" = - ] || kill -0 "$1" 2>/dev/null || { _wg_err "PID $1 is not running"; return 2; }
  _wg_locate "$@" 2>/dev/null || rc=$?
  case $rc in
    0) return 1 ;;
    1) return 0 ;;
    *) _wg_locate "$@" >/dev/null; return 2 ;;
  esac
}

# Views above the client area that overlap it: every view listed before ours (higher layers,
# and earlier in our layer), the cursor included. One line each: "role pid label".
weston_views_over() {
  local x1 y1 x2 y2 layer idx
  _wg_locate "$@" || return
  _wg_client || return
  read -r x1 y1 x2 y2 <<<"$_wg_client_edges"
  IFS=$'\t' read -r layer idx _ <<<"$_wg_line"
  awk -F'\t' -v L="$layer" -v I="$idx" -v dx="$_wg_dx" -v dy="$_wg_dy" \
    -v x1="$x1" -v y1="$y1" -v x2="$x2" -v y2="$y2" '
    $1 == L && $2 == I { exit }
    { split($5, b, " ")
      if (b[1] + dx < x2 && b[3] + dx > x1 && b[2] + dy < y2 && b[4] + dy > y1) print $3 " " $4 " " $9 }
  ' <<<"$_wg_all"
}

# Nothing fades and no output awaits a repaint: the screen shows the scene that the dump
# describes. weston's own views (start-up fade, closing windows) have PID 0: any such view, or
# any view with an alpha, means an animation is on.
weston_settled() {
  local d parsed
  d=$(weston_scene_graph) || return 2
  parsed=$(_wg_parse <<<"$d")
  awk -F'\t' '$1 == "output" {if ($5 != "no repaint") bad = 1; next} $4 == 0 || $7 != 1 {bad = 1} END {exit bad ? 1 : 0}' <<<"$parsed"
}

# --- the pointer -------------------------------------------------------------------------------
# weston's x11 backend takes the pointer's place from X only when the pointer enters one of its
# windows (EnterNotify); after that each X motion moves weston's pointer by the change since
# the last one, clamped to the outputs. At the start the pointer is already inside: weston's
# window maps under it, and weston 10 does not always take that first crossing. Its pointer
# then stays at the output's corner while X's is at the screen's centre, the first motion is
# lost, and every later click lands that far off, on whatever weston shows there.
# weston_pointer_to moves X's pointer off weston's windows and back in at the place wanted, so
# weston takes that place from the crossing, whatever it thought before. It needs a root
# larger than weston's windows (start Xvfb with a strip to spare).

_wg_pointer_box=none

# The X windows of weston's outputs, one "X Y W H" a line.
_wg_output_windows() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor"\)/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | awk '/Map State:/ {v = ($3 == "IsViewable")}
      /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
      /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {if (v) print x, y, w, h}'
  done
}

# A root pixel outside every window of weston's: "X Y".
_wg_off_outputs() {
  local windows rw rh
  windows=$(_wg_output_windows)
  [ -n "$windows" ] || { _wg_err "no viewable weston window on $DISPLAY"; return 1; }
  read -r rw rh < <(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')
  awk -v rw="$rw" -v rh="$rh" '{x[NR] = $1; y[NR] = $2; w[NR] = $3; h[NR] = $4}
    END {
      split((rw - 1) " " (rh - 1) " 0 " (rh - 1) " " (rw - 1) " 0 0 0", c, " ")
      for (k = 1; k <= 8; k += 2) {
        inside = 0
        for (i = 1; i <= NR; i++)
          if (c[k] >= x[i] && c[k] < x[i] + w[i] && c[k + 1] >= y[i] && c[k + 1] < y[i] + h[i]) inside = 1
        if (!inside) {print c[k], c[k + 1]; exit}
      }
      exit 1
    }' <<<"$windows" && return 0
  _wg_err "weston's windows cover the whole ${rw}x$rh root: the pointer cannot leave them"
  return 1
}

# _wg_root_box PARSED OUTPUT "x1 y1 x2 y2": a box in weston's global coordinates moved to the
# X root by where OUTPUT's window is; sets _wg_root.
_wg_root_box() {
  local oline ob ox1 oy1 rx ry
  oline=$(awk -F'\t' -v n="$2" '$1 == "output" && $2 == n' <<<"$1")
  [ -n "$oline" ] || { _wg_err "output '$2' is not in the dump"; return 1; }
  IFS=$'\t' read -r _ _ ob _ <<<"$oline"
  read -r ox1 oy1 _ <<<"$ob"
  read -r rx ry _ < <(weston_output_window "$2") || return 1
  _wg_dx=$((rx - ox1)) _wg_dy=$((ry - oy1))
  _wg_root=$(_wg_shift "$3") || { _wg_err "cannot read the box '$3'"; return 1; }
}

weston_pointer_to() {
  local off
  off=$(_wg_off_outputs) || return 1
  # shellcheck disable=SC2086 # "X Y"
  xdotool mousemove $off mousemove "$1" "$2"
}

# The pointer is where the cursor's view (whoever's cursor it is) lies: the dump does not give
# the hotspot, but it is within the cursor's picture. Sets _wg_pointer_box, that view on the
# root ("x1 y1 x2 y2", or "none").
weston_pointer_at() {
  local dump parsed line box out x1 y1 x2 y2
  _wg_pointer_box=none
  dump=$(weston_scene_graph) || return 1
  parsed=$(_wg_parse <<<"$dump")
  line=$(awk -F'\t' '$1 != "output" && $3 == "wl_pointer-cursor"' <<<"$parsed" | head -n 1)
  [ -n "$line" ] || { _wg_err "weston shows no cursor"; return 1; }
  IFS=$'\t' read -r _ _ _ _ box _ _ out _ <<<"$line"
  _wg_root_box "$parsed" "$out" "$box" || return 1
  _wg_pointer_box=$_wg_root
  read -r x1 y1 x2 y2 <<<"$_wg_pointer_box"
  ((x1 <= $1 && $1 < x2 && y1 <= $2 && $2 < y2))
}

weston_panel_middle() {
  local dump parsed line box out x1 y1 x2 y2
  dump=$(weston_scene_graph) || return 1
  parsed=$(_wg_parse <<<"$dump")
  line=$(awk -F'\t' '$1 != "output" && $9 ~ /^panel for output /' <<<"$parsed" | head -n 1)
  [ -n "$line" ] || { _wg_err "weston shows no panel"; return 1; }
  IFS=$'\t' read -r _ _ _ _ box _ _ out _ <<<"$line"
  _wg_root_box "$parsed" "$out" "$box" || return 1
  read -r x1 y1 x2 y2 <<<"$_wg_root"
  echo "$(((x1 + x2) / 2)) $(((y1 + y2) / 2))"
}
