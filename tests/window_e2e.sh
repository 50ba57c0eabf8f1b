#!/usr/bin/env bash
# Plays Orvane's window under a virtual X display: the window opens titled Orvane, a click on h8
# and a key press each change the board, Ctrl+Q and SIGTERM end the program with status 0, and
# without a display it says why and exits with status 2.
# Usage: window_e2e.sh PROGRAM [SCREENSHOT.png]   (the screenshot is taken after a few moves)
set -euo pipefail
program=$1
screenshot=${2:-}
if [ -z "${ORVANE_IN_XVFB:-}" ]; then
  exec env ORVANE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The person's folders, never the real ones.
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
fail() { echo "window_e2e: $*" >&2; exit 1; }

# Pixels that differ between two screenshots.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
shot() { import -window root "$work/$1.png"; }

start() {
  "$program" --view window 2>"$work/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvane$' | head -1) || fail "no window"
  xdotool windowfocus --sync "$window"
  sleep 0.5
}
finish() {
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1 ended the program with status $status: $(cat "$work/stderr")"
}

start
[ "$(xdotool getwindowname "$window")" = "Orvane" ] || fail "the window is not titled Orvane"
shot empty
# h8 is the centre of the board, which fills the left of the window at its first size.
xdotool mousemove --window "$window" 332 328 click 1
sleep 0.5
shot clicked
[ "$(differing "$work/empty.png" "$work/clicked.png")" -gt 500 ] || fail "a click on h8 changed nothing"
centre=$(convert "$work/clicked.png" -format '%[fx:int(255*lightness)]' -crop 1x1+338+334 info:)
[ "$centre" -lt 80 ] || fail "no dark stone on h8 (lightness $centre)"
xdotool key --window "$window" u
sleep 0.5
shot taken_back
[ "$(differing "$work/clicked.png" "$work/taken_back.png")" -gt 500 ] || fail "the key u changed nothing"
if [ -n "$screenshot" ]; then
  for cell in "332 328" "369 291" "407 328" "369 366"; do
    xdotool mousemove --window "$window" $cell click 1
    sleep 0.3
  done
  xdotool mousemove --window "$window" 294 366
  sleep 0.3
  import -window "$window" "$screenshot"
  # Ctrl+Q would ask before it leaves the game in progress.
  xdotool key --window "$window" u u u u
  sleep 0.3
fi
# The window is gone before the key is released, which xdotool reports as an error.
xdotool key --window "$window" ctrl+q 2>/dev/null || true
finish "Ctrl+Q"

start
kill -TERM "$pid"
finish "SIGTERM"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --view window 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "without a display the status was $status"
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q "DISPLAY" "$work/stderr" ||
  fail "without a display it said: $(cat "$work/stderr")"
echo "window_e2e: passed"
