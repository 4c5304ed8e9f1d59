#!/usr/bin/env bash
# The Windows installer as a teacher would use it, under Wine on Xvfb with a window manager:
# install silently into a fresh Wine prefix, start the installed program, and check from
# screenshots what a person sees (layout, Step, readouts, Run, Stop, maximise and restore),
# then uninstall silently and check that nothing is left.
# The program runs on Wine's own desktop (one X window), where Wine draws the Windows frame
# and handles its maximise box as Windows does; a window manager would be handed a fixed-size
# window, which it may not maximise.
# Usage: wine-check.sh SETUP.EXE WINDOWPROBE.EXE. Screenshots go to $SCREENSHOTS_TO (default:
# a folder wine-check/ beside the installer). Exits 77 (skipped) without Wine or Xvfb.
set -euo pipefail
setup=$(realpath "$1")
probe=$(realpath "$2")
shots=${SCREENSHOTS_TO:-$(dirname "$setup")/wine-check}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in "$wine" "$wineserver" Xvfb openbox xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
rm -rf "$shots"
mkdir -p "$shots"
pids=()
cleanup() {
  WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_PLUGIN_PATH WINEPATH
openbox >/dev/null 2>&1 &
pids+=($!)

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
fail() { echo "FAIL: $*"; status=1; }
step() { echo "== $*"; }

step "fresh Wine prefix with a desktop of 1280 x 1024"
"$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null
"$wineserver" -w

step "silent install"
"$wine" "$setup" /S
"$wineserver" -w
dir="$WINEPREFIX/drive_c/Program Files/Velmora"
for file in velmora.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll fonts/LiberationSans-Bold.ttf; do
  [ -e "$dir/$file" ] || fail "the installer did not install $file"
done
strings -el "$dir/velmora.exe" | grep -q 'Velmora: electron biprism simulation' ||
  fail "velmora.exe carries no version information"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Velmora/Velmora.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu entry Velmora"
grep -q 'Uninstall\\\\Velmora' "$WINEPREFIX/system.reg" || fail "no uninstall entry in the registry"

step "start the installed program"
"$wine" 'C:\Program Files\Velmora\velmora.exe' >"$work/program.log" 2>&1 &
pids+=($!)
desktop=$(timeout 60 xdotool search --sync --onlyvisible --name 'Wine desktop$' | head -n 1) ||
  { fail "no Wine desktop"; exit 1; }
geometry() { "$wine" "$probe" geometry Velmora | tr -d '\r'; }
for _ in $(seq 60); do geometry >/dev/null 2>&1 && break; sleep 0.5; done
sleep 2 # the first paint

# The client area on the desktop: origin, size, window styles.
read_geometry() { read -r cx cy cw ch styles < <(geometry); }
shot() { # NAME: the client area, and the whole desktop beside it
  read_geometry
  import -window "$desktop" "$shots/$1-desktop.png"
  convert "$shots/$1-desktop.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage "$shots/$1.png"
}
pixel() { convert "$shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
is_black() { [[ "$1" =~ ^(black|srgb\(0,0,0\)|gray\(0\))$ ]]; }
# Dots on the detection screen (777 x 409 at 8, 40): white blobs, and white pixels.
dots() {
  convert "$shots/$1.png" -crop 777x409+8+40 +repage -threshold 50% \
    -define connected-components:verbose=true -connected-components 8 null: |
    grep -c -E 'srgb\(255,255,255\)|gray\(255\)|white' || true
}
white_pixels() {
  convert "$shots/$1.png" -crop 775x407+9+41 +repage -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Columns that hold text of a label: dark pixels in a band of rows, leftmost and rightmost.
ink_extent() { # NAME X Y W H COLOUR(black|red)
  local fx
  if [ "$6" = red ]; then fx='r>0.5&&g<0.4&&b<0.4'; else fx='r<0.3&&g<0.3&&b<0.3'; fi
  convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$fx" -threshold 50% -trim \
    -format '%[fx:page.x+'"$2"'] %[fx:page.x+'"$2"'+w-1]' info: 2>/dev/null
}
same_area() { # NAME1 NAME2 X Y W H: 0 differing pixels
  convert "$shots/$1.png" -crop "$5x$6+$3+$4" +repage "$work/a.png"
  convert "$shots/$2.png" -crop "$5x$6+$3+$4" +repage "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ]
}
client_size() { read_geometry; echo "${cw}x${ch}"; }
click() { # X Y in the client area
  read_geometry
  xdotool mousemove --window "$desktop" $((cx + $1)) $((cy + $2)) click 1
  sleep 0.3
}
maximise_box() { # a click on the frame's maximise (or restore) box
  local x y
  read -r x y < <("$wine" "$probe" maxbox Velmora | tr -d '\r')
  xdotool mousemove --window "$desktop" "$x" "$y" click 1
  sleep 1.5
}
button() {
  case $1 in
    Step) click 509 480 ;; Run) click 589 480 ;; Stop) click 669 480 ;; Clear) click 749 480 ;;
    Up) click 330 468 ;;
  esac
}

step "layout"
shot start
size=$(client_size)
echo "client area $size"
[ "$size" = 792x508 ] || fail "client area is $size, not 792x508"
is_black "$(pixel start 400 240)" || fail "the detection screen is not black"
is_black "$(pixel start 8 240)" && fail "the screen's left edge was blackened"
read -r l1_left l1_right < <(ink_extent start 16 8 400 24 black) || true
read -r l2_left l2_right < <(ink_extent start 560 8 230 24 red) || true
echo "Label1 ink ${l1_left:-?}..${l1_right:-?}; Label2 (red) ink ${l2_left:-?}..${l2_right:-?}"
[ -n "${l1_left:-}" ] && [ "$l1_right" -le 315 ] || fail "Label1 is missing or ends past its 299 pixels"
[ -n "${l2_left:-}" ] || fail "no red time readout"
read_geometry
echo "window styles: $styles"
[[ " $styles " == *" thickframe "* ]] && fail "the border can be dragged to resize the window"
for style in maxbox minbox sysmenu; do
  [[ " $styles " == *" $style "* ]] || fail "the frame has no $style"
done

step "Step paints a second's worth of dots at flux 100"
button Step
sleep 0.5
shot step
n=$(dots step)
echo "dots after Step: $n"
[ "$n" -ge 85 ] && [ "$n" -le 100 ] || fail "Step painted $n dots, not about 100"
read -r t_left t_right < <(ink_extent step 560 8 230 24 red) || true
echo "time readout after Step: ink ${t_left:-?}..${t_right:-?}"
[ "${t_right:-0}" -gt "${l2_right:-0}" ] || fail "the time readout did not change to its padded form"

step "Run streams"
button Run
sleep 2
shot run1
sleep 1
shot run2
n1=$(dots run1)
n2=$(dots run2)
echo "dots while running: $n1, then $n2 one second later"
[ "$n2" -gt $((n1 + 40)) ] || fail "the stream did not add dots"
same_area run1 run2 560 8 230 24 && fail "the clock did not move while running"

step "Stop halts"
button Stop
sleep 0.5
shot stop1
sleep 1.5
shot stop2
same_area stop1 stop2 8 40 777 409 || fail "dots still arrive after Stop"
same_area stop1 stop2 560 8 230 24 || fail "the clock still moves after Stop"

step "maximise blanks the screen and keeps the clock"
maximise_box
shot max
echo "maximised client area $(client_size), styles: $styles"
[[ " $styles " == *" maximised "* ]] && [ "$(client_size)" != 792x508 ] ||
  fail "the window did not maximise"
w=$(white_pixels max)
echo "white pixels on the screen after maximising: $w"
[ "$w" -eq 0 ] || fail "maximising did not blank the screen"
same_area stop2 max 560 8 230 24 || fail "maximising changed the clock"
button Run
sleep 1.5
shot max-run
[ "$(white_pixels max-run)" -gt 0 ] || fail "no dots stream in the maximised window"
same_area max max-run 560 8 230 24 && fail "the clock stands still in the maximised window"
button Stop
sleep 0.5
shot max-stop
maximise_box
shot restored
echo "restored client area $(client_size)"
[ "$(client_size)" = 792x508 ] || fail "restoring did not bring back 792x508"
[ "$(white_pixels restored)" -eq 0 ] || fail "restoring did not blank the screen"
same_area max-stop restored 560 8 230 24 || fail "restoring changed the clock"

step "the flux label at 10000 ends left of the spin button"
for _ in $(seq 18); do button Up; done
sleep 0.3
shot flux-max
read -r f_left f_right < <(ink_extent flux-max 8 464 312 24 black) || true
echo "flux readout ink ${f_left:-?}..${f_right:-?}"
[ -n "${f_right:-}" ] && [ "$f_right" -lt 316 ] || fail "the flux text reaches the spin button"

step "close and uninstall silently"
click 400 20
xdotool key alt+F4
for _ in $(seq 40); do geometry >/dev/null 2>&1 || break; sleep 0.25; done
geometry >/dev/null 2>&1 && fail "Alt+F4 did not close the window"
"$wineserver" -k || true # none left once the program has ended
"$wineserver" -w
"$wine" 'C:\Program Files\Velmora\Uninstall.exe' /S
"$wineserver" -w
[ -e "$dir" ] && { fail "files left after uninstalling:"; find "$dir" | head; }
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Velmora*')" ] ||
  fail "the Start-menu entry is left"
grep -q 'Uninstall\\\\Velmora' "$WINEPREFIX/system.reg" && fail "the uninstall entry is left"

echo "screenshots in $shots"
if [ $status -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $status
