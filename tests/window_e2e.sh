#!/usr/bin/env bash
# Plays Orvane's window under a virtual X display: the window opens titled Orvane, a click on h8
# and a key press each change the board, every menu the README names opens, a lost game shows its
# banner and says so in the title, Ctrl+Q and SIGTERM end the program with status 0, and without
# a display it says why and exits with status 2.
# Usage: window_e2e.sh PROGRAM README [DOCS]
#   DOCS: a folder to write the screenshots into: window-start.png, window.png (mid-game),
#   window-end.png (the banner), window-help.png (the keys) and window-narrow.png.
set -euo pipefail
program=$1
readme=$2
docs=${3:-}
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
# Keeps a screenshot of the window (or, with "screen", of everything on the screen) in DOCS.
keep() {
  [ -n "$docs" ] || return 0
  if [ "${2:-}" = screen ]; then
    import -window root -trim +repage "$docs/$1"
  else
    import -window "$window" "$docs/$1"
  fi
}
key() { xdotool key --window "$window" "$@"; sleep 0.3; }
title() { xdotool getwindowname "$window"; }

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
# Moves the keyboard's cursor by whole cells and places a stone there.
place_at() {
  local rows=$1 columns=$2 k
  for ((k = 0; k < ${rows#-}; k++)); do key "$([ "$rows" -lt 0 ] && echo Up || echo Down)"; done
  for ((k = 0; k < ${columns#-}; k++)); do key "$([ "$columns" -lt 0 ] && echo Left || echo Right)"; done
  key Return
}

start
[ "$(title)" = "Orvane" ] || fail "the window is not titled Orvane"
keep window-start.png
shot empty
# Enter places a stone at the cursor, which starts on h8.
key Return
shot placed
[ "$(differing "$work/empty.png" "$work/placed.png")" -gt 500 ] || fail "Enter on h8 changed nothing"
key u
shot taken_back
[ "$(differing "$work/placed.png" "$work/taken_back.png")" -gt 500 ] || fail "the key u changed nothing"

# Every menu the README names opens with its mnemonic: the first letter of its name.
menus=$(tr '\n' ' ' <"$readme" | grep -oP 'The menus hold\s+every command: \K[^;]*' |
  sed 's/([^)]*)//g' | grep -oP '[A-Z][a-z]+' || true)
[ "$(echo "$menus" | wc -w)" -ge 5 ] || fail "the README names no menus: '$menus'"
for menu in $menus; do
  shot closed
  key "alt+$(echo "${menu:0:1}" | tr 'A-Z' 'a-z')"
  shot opened
  [ "$(differing "$work/closed.png" "$work/opened.png")" -gt 300 ] ||
    fail "the README's $menu menu did not open"
  key Escape
done

# A game played along the bottom edge: the computer wins, the board shows a banner and the title
# says so. The moves are made with the cursor keys, from h8.
place_at 0 0
keep window.png
row=7 column=7
for cell in "14 0" "14 2" "14 4" "14 6" "14 8" "14 10" "14 12" "14 14" "12 0" "12 2" "12 4" "12 6"; do
  case "$(title)" in *"Game over"*) break ;; esac
  set -- $cell
  place_at $(($1 - row)) $(($2 - column))
  row=$1 column=$2
done
[ "$(title)" = "Orvane — Game over: the computer wins" ] || fail "the title at the end is '$(title)'"
shot over
keep window-end.png
key ctrl+z
shot reopened
[ "$(title)" = "Orvane" ] || fail "after a take-back the title is '$(title)'"
# The banner covers a wide strip of the board; a take-back lifts it and two stones.
[ "$(differing "$work/over.png" "$work/reopened.png")" -gt 8000 ] || fail "no banner over the board"

# F1 opens the keys, once however often it is pressed; Escape closes them.
key F1
key F1
[ "$(xdotool search --onlyvisible --name '^Orvane keys$' | wc -l)" -eq 1 ] ||
  fail "F1 twice did not open exactly one keys dialog"
keep window-help.png screen
dialog=$(xdotool search --onlyvisible --name '^Orvane keys$' | head -1)
# The dialog is gone before the key is released, which xdotool reports as an error.
xdotool key --window "$dialog" Escape 2>/dev/null || true
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Orvane keys$')" ] || fail "Escape left the keys open"
xdotool windowfocus --sync "$window"
xdotool windowsize "$window" 640 480
sleep 0.5
keep window-narrow.png

# The game in progress is kept, so Ctrl+Q loses nothing and closes the window without a
# question; the window is gone before the key is released, which xdotool reports as an error.
xdotool key --window "$window" ctrl+q 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  xdotool key y 2>/dev/null || true
  fail "Ctrl+Q asked before quitting, though the game is kept"
fi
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
