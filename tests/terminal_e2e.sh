#!/usr/bin/env bash
# Plays Orvane in a real terminal: tmux runs the program at 80 x 24, keys go in with send-keys
# and the screen is read with capture-pane, polled with a bounded wait.
set -u
program=$1
socket="orvane-e2e-$$"
# shellcheck source=tests/tmux_helpers.sh
source "$(dirname "$0")/tmux_helpers.sh"
errors=$(mktemp)

# The board's rows without the side panel.
board_area() { screen | head -17 | perl -CS -ne 'print substr($_, 0, 35), "\n"'; }

# The person's state and config folders, never the real ones; each game starts without a kept
# game unless resumed on purpose.
home=$(mktemp -d)
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$home" "$errors"' EXIT
folders="XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config"

# Starts the program with the person's folders as they are, with any extra environment entries.
resume_game() {
  keys "clear; env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 ORVANE_VIEW= $folders $* '$program'" Enter
  wait_for "Orvane - five in a row"
}

# Starts a new game, with any extra environment entries given.
start_game() {
  rm -rf "$home/state" "$home/config"
  resume_game "$@"
  wait_for "Moves (0)"
}

# The terminal answers like a normal shell again: typed text echoes and a command runs.
expect_usable_terminal() {
  keys "echo usable-\$((40 + 2))" Enter
  wait_for "echo usable-"
  wait_for "usable-42"
}

tmux_ new-session -d -s game -x 80 -y 24 "env PS1='$ ' bash --norc --noprofile"
wait_for '$'

start_game
# A stone placed with the cursor (h8 moved one to the right) and the computer's answer.
keys l Enter
wait_for "Moves (2)"
wait_for "1 ● i8"
answer=$(screen | grep -oE "2 ○ [a-o][0-9]+" | cut -d' ' -f3)
[ -n "$answer" ] || fail "the computer's answer is not in the move list"
wait_for "Computer played $answer. Your move."

# u takes back both stones.
keys u
wait_for "Moves (0)"
wait_for "Taken back"
board_area | grep -qE "●|○" && fail "stones are left on the board after u"

# c on a new game puts the computer's stone on h8, and the person plays the other colour.
keys n
wait_for "New game"
keys c
wait_for "1 ● h8"
wait_for "Turn      ○ you"

# A typed cell.
keys : a 1 Enter
wait_for "Moves (3)"
wait_for "2 ○ a1"

# A bad typed cell is a message, not a move.
keys : z 9 9 Enter
wait_for "is not a cell"
screen | grep -qF "Moves (3)" || fail "a bad cell changed the game"

# A key of several bytes closes a box as one key: the rest of it never reaches the game.
strength=$(screen | grep -o "Strength .*")
keys i
wait_for "Width and depth"
keys NPage
wait_gone "Width and depth"
sleep 0.3
screen | grep -qF "That key does nothing" && fail "the rest of PgDn reached the game"
[ "$(screen | grep -o "Strength .*")" = "$strength" ] || fail "the rest of PgDn changed the strength"

# A message longer than its line wraps between words onto the blank line below and keeps its end;
# a path longer than a line loses its middle.
keys : s a v e Space "/nonexistent/$(printf 'folder-%.0s' $(seq 12))/game.sgf" Enter
wait_for "No such file or directory."
screen | grep -qF "Could not write '/nonexistent/folder-" || fail "a long message lost its start"
screen | grep -qF "…" || fail "the long path is not shortened"
screen | grep -q "^n new game" || fail "a long message ran into the keys"

# Records: :save writes the game and asks before it overwrites; :open asks before it drops the
# game in progress and reads one back. A long record (40 set-up stones in a pattern where no five
# can form) shows the end of the move list, and PgUp scrolls it back a column.
records=$(mktemp -d)
keys : s a v e Space "$records/game.sgf" Enter
wait_for "Saved the game to"
# SGF counts rows from the top: a1 is [ao].
grep -q ';W\[ao\]' "$records/game.sgf" || fail "the saved record lacks the move a1"
keys : s a v e Space "$records/game.sgf" Enter
wait_for "exists: overwrite it? y/n"
keys n
wait_for "Not saved."
# The prompt takes letters outside ASCII whole, and Backspace removes a whole one.
keys : s a v e Space "$records/caféé" BSpace Enter
wait_for "Saved the game to $records/café.sgf."
[ -f "$records/café.sgf" ] || fail "the record's name lost its letters: $(ls "$records")"
# Forty moves on the top rows, each colour's in a pattern that makes no five.
long="(;GM[4]SZ[15]PB[Alice]PW[Orvane]EV[Club night]"
letters=abcdefghijklmno
black=() white=()
for cell in $(seq 0 44); do
  row=$((cell / 15)) column=$((cell % 15))
  point="${letters:column:1}${letters:row:1}"
  if [ $(((row + 2 * column) % 4)) -lt 2 ]; then black+=("$point"); else white+=("$point"); fi
done
for move in $(seq 0 19); do
  long+=";B[${black[move]}];W[${white[move]}]"
done
echo "$long)" >"$records/long.sgf"
# The game was saved just now: opening another loses nothing, so nothing is asked.
keys : o p e n Space "$records/long.sgf" Enter
wait_for "Opened a game of 40 moves."
wait_for "Moves 14-40 of 40 (PgUp PgDn)"
keys PPage
wait_for "Moves 5-31 of 40 (PgUp PgDn)"
keys NPage
wait_for "Moves 14-40 of 40"
# The record's event and players show in the panel.
screen | grep -qF "Club night" || fail "the record's event is not shown"
screen | grep -qE "(You|Computer) +● Alice" || fail "the record's black player is not named"
# Replay brings the move shown into the list and marks it; End goes back to the list's end.
keys Home ">" ">" ">"
wait_for "Moves 1-27 of 40"
tmux_ capture-pane -e -p -t game | grep -qP '\e\[[0-9;]*7m  3 ' ||
  fail "the move shown in replay is not marked in the list"
keys End
wait_for "Moves 14-40 of 40"
# A record between two other people: a move's comment shows on the message line, and placing a
# stone on a replayed move asks which side the person takes, the one to move first. The record
# opened before is unchanged, so nothing is asked before it is dropped.
echo "(;GM[4]PB[Ann]PW[Ben]RE[W+R];B[hh]C[a good start];W[hi])" >"$records/others.sgf"
keys : o p e n Space "$records/others.sgf" Enter
wait_for "Ben wins by resignation"
keys "<"
wait_for "Comment: a good start"
keys Enter
wait_for "Play on from move 1 as ○ Ben against Club (width 3, depth 6)?"
keys Escape
wait_for "Cancelled."
# The saved game opens as it was left, under a name outside ASCII: three moves, the person
# playing ○.
keys : o p e n Space "$records/café" Enter
wait_for "Moves (3)"
wait_for "Turn      ○ you"
rm -rf "$records"

# Strength changes show in the panel as the engine reports them.
keys ]
wait_for "Strength  Custom (width 4, depth 6)"
keys - -
wait_for "Strength  Custom (width 4, depth 4)"
# Levels step from a custom class to the named level below it: Club, the class 3/6.
keys "{"
wait_for "Strength  Club (width 3, depth 6)"
# Below the classes the engine's own levels follow.
keys "{" "{"
wait_for "Strength  Novice (20% mistakes)"

# A hint marks a cell and plays nothing; replay shows an earlier position and End comes back.
keys t
wait_for "Hint: "
board_area | grep -qF "*" || fail "the hint is not marked on the board"
screen | grep -qF "Moves (3)" || fail "the hint changed the game"
hinted=$(screen | grep -oE "Hint: [a-o][0-9]+" | cut -d' ' -f2)
screen | grep -qF "Cursor $hinted" || fail "the cursor did not go to the hinted cell $hinted"
keys "<"
wait_for "Replay    move 2 of 3"
board_area | grep -qF "●<" && fail "the replayed position still shows the last stone"
keys End
wait_gone "Replay    move"
# Playing on from an earlier move first offers the colour and the level, the present ones, which
# Enter takes. At move 2 the computer (●) would be to move, so play goes on from move 1.
keys "<"
wait_for "Replay    move 2 of 3"
keys : b 2 Enter
wait_for "Play on from move 1 as ○ White against Novice (20% mistakes)?"
keys Enter
wait_for "2 ○ b2"
wait_for "Moves (3)"
screen | grep -qF "○ a1" && fail "the dropped move a1 is still in the list"
# Nothing is asked about the later moves: they stay in the record as a variation. Esc cancels the
# choice and changes nothing; b and a level key change it before Enter takes it: as ● the person
# goes on from move 2.
keys "<"
wait_for "Replay    move 2 of 3"
keys : c 3 Enter
wait_for "Play on from move 1 as ○ White"
keys Escape
wait_for "Cancelled."
wait_for "Replay    move 2 of 3"
screen | grep -qF "Strength  Novice" || fail "cancelling the choice changed the level"
keys : c 3 Enter
wait_for "Play on from move 1 as ○ White"
keys b "}"
wait_for "Play on from move 2 as ● Black against Beginner (width 1, depth 1)?"
keys Enter
wait_for "3 ● c3"
wait_for "Moves (4)"
wait_for "Strength  Beginner"
screen | grep -qF "○ b2" || fail "the kept move b2 is not in the list"

# n in the middle of a game asks first: any key but y goes on with the game.
keys n
wait_for "Start a new game and drop this one of 4 moves? y/n"
keys x
wait_for "Go on playing."
screen | grep -qF "Moves (4)" || fail "declining a new game changed the game"
keys n
wait_for "Start a new game and drop this one of 4 moves? y/n"
keys y
wait_for "New game"
keys q
wait_gone "Orvane - five in a row"

# A short game lost on purpose along the bottom row, reviewed: the progress line counts the
# positions and ends with what the review found, the move that let the win in is marked ?? with
# the value of each position beside the list, and replayed its claims take the message line.
# Reviewed again, Escape cancels. m puts the move numbers on the stones.
start_game
for cell in a1 c1 e1 g1 i1 k1; do
  keys : "$cell" Enter
  wait_for "$cell"
done
wait_for "the computer wins"
keys r
wait_for "Reviewing position"
for _ in $(seq 300); do
  screen | grep -qF "Reviewed 12 moves" && break
  sleep 0.1
done
wait_for "Reviewed 12 moves"
screen | grep -qE "9 ● i1  .\?\?" || fail "the move that let the win in is not marked"
screen | grep -qE "1 ● a1  [▁▂▃▄▅▆▇█]" || fail "the moves have no value beside them"
keys "<" "<" "<"
wait_for "Review: Allows a win by fours"
keys End r
wait_for "Reviewing position"
keys Escape
wait_for "Review cancelled; the game is as it was."
keys m
wait_for "Move numbers are shown on the stones."
board_area | grep -qE "^ +1 1 " || fail "the first stone does not show its number"
keys q
wait_gone "Orvane - five in a row"

# The game in progress is kept after every move: killed with SIGKILL, the program resumes it at
# its next start with the same moves, sides and level.
start_game
keys "{"
wait_for "Strength  "
level=$(screen | grep -oE "Strength  [A-Za-z]+: width [0-9]+, depth [0-9]+")
keys c
wait_for "1 ● h8"
keys : a 1 Enter
wait_for "Moves (3)"
third=$(screen | grep -oE "3 ● [a-o][0-9]+")
[ -n "$third" ] || fail "the computer's second stone is not in the move list"
game_pid=$(pgrep -P "$(tmux_ display-message -p -t game '#{pane_pid}')" | head -n 1)
[ -n "$game_pid" ] || fail "no game process to kill"
kill -KILL "$game_pid"
keys "stty sane; tput rmcup; clear" Enter
resume_game
wait_for "Resumed your game of 3 moves; n starts a new one."
wait_for "Moves (3)"
wait_for "2 ○ a1"
wait_for "$third"
wait_for "Turn      ○ you"
screen | grep -qF "$level" || fail "the level was not remembered: $level"
# The kept game names Orvane's side, which the panel does not repeat.
screen | grep -F "Orvane" | grep -qvF "Orvane - five in a row" &&
  fail "the resumed game shows Orvane's own name"
# The game is kept: quitting loses nothing, and asks nothing.
keys q
wait_gone "Orvane - five in a row"
# A damaged kept game is set aside with a message, and the program starts all the same.
kept="$home/state/orvane/game.sgf"
[ -f "$kept" ] || fail "no kept game in the state folder"
echo "(;GM[4];B[hh]" >"$kept"
resume_game
wait_for "could not be resumed"
wait_for "Moves (0)"
[ -f "$kept.damaged" ] || fail "the damaged game was not set aside"
keys q
wait_gone "Orvane - five in a row"

# A kept game that cannot be written: the warning stays in the panel move after move, and the quit
# question says the game would be lost; once a write succeeds, both go.
blocked=$home/blocked
mkdir -p "$blocked"
echo "a file where the state folder should be" >"$blocked/orvane"
start_game XDG_STATE_HOME=$blocked
keys Enter
wait_for "Could not keep your game"
wait_for "Your game is not kept: Not a directory."
keys : a 1 Enter
wait_for "Moves (4)"
wait_for "Your move."
screen | grep -qF "Your game is not kept: Not a directory." || fail "the warning left the panel"
keys q
wait_for "Quit and lose your game of 4 moves? It could not be kept for next time. y/n"
keys n
wait_for "Go on playing."
rm "$blocked/orvane"
keys : a 3 Enter
wait_for "Moves (6)"
wait_gone "Your game is not kept"
keys q
wait_gone "Orvane - five in a row"
resume_game XDG_STATE_HOME=$blocked
wait_for "Resumed your game of 6 moves"
keys q
wait_gone "Orvane - five in a row"

# Two Orvanes on one folder: the second keeps its game in a slot of its own and says so. Quit in
# either order, every game played is still on disk, and the next starts offer both.
slots=$home/state/orvane
second() { tmux_ send-keys -t second "$@"; }
second_screen() { tmux_ capture-pane -p -t second; }
# A message may wrap onto the next line: the screen is read as one line of words.
words() { tr '\n' ' ' | tr -s ' '; }
second_wait_for() {
  for _ in $(seq 100); do
    second_screen | words | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "--- the second Orvane's screen ---" >&2
  second_screen >&2
  fail "the second Orvane never showed '$1'"
}
for order in first-quits-first second-quits-first; do
  start_game
  keys Enter
  wait_for "Moves (2)"
  tmux_ new-session -d -s second -x 80 -y 24 \
    "env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 ORVANE_VIEW= $folders '$program'"
  second_wait_for "Another Orvane is running with your kept game."
  second_wait_for "This Orvane keeps its game in $slots/game-2.sgf."
  second_wait_for "Moves (0)"
  second : a 1 Enter
  second_wait_for "Moves (2)"
  keys : o 1 Enter
  wait_for "Moves (4)"
  if [ $order = first-quits-first ]; then
    last=first
    keys q
    wait_gone "Orvane - five in a row"
    second q
  else
    # The second plays last, so it is the game resumed first at the next start.
    second : a 3 Enter
    second_wait_for "Moves (4)"
    last=second
    second q
    sleep 0.5
    keys q
    wait_gone "Orvane - five in a row"
  fi
  for _ in $(seq 100); do tmux_ has-session -t second 2>/dev/null || break; sleep 0.1; done
  tmux_ has-session -t second 2>/dev/null && fail "the second Orvane did not quit"
  grep -qF ';B[hh]' "$slots/game.sgf" && grep -qF ';B[oo]' "$slots/game.sgf" ||
    fail "the first Orvane's game is not on disk: $(cat "$slots/game.sgf")"
  grep -qF ';B[ao]' "$slots/game-2.sgf" || fail "the second Orvane's game is not on disk"
  grep -qF ';B[ao]' "$slots/game.sgf" && fail "the second Orvane wrote over the first's game"
  # The game played last resumes; the other is named and opens.
  resume_game
  if [ $last = first ]; then
    wait_for "Resumed your game of 4 moves"
    other=$slots/game-2.sgf
  else
    wait_for "Resumed your game of 4 moves"
    other=$slots/game.sgf
  fi
  for _ in $(seq 100); do screen | words | grep -qF "Another kept game can be opened: $other." && break; sleep 0.1; done
  screen | words | grep -qF "Another kept game can be opened: $other." || fail "the other kept game is not named"
  keys : o p e n Space "$other" Enter
  wait_for "drop this one of 4 moves? y/n"
  keys y
  wait_for "Opened a game of"
  keys q
  wait_gone "Orvane - five in a row"
done

# Home and End under TERM=xterm-256color, whose description expects other sequences than the
# ones tmux sends for the two keys.
start_game TERM=xterm-256color
keys Enter
wait_for "Moves (2)"
keys Home
wait_for "Replay    move 0 of 2"
keys End
wait_gone "Replay    move"
screen | grep -qF "That key does nothing" && fail "Home or End was not read under xterm-256color"
keys q
wait_gone "Orvane - five in a row"

# Playing along the bottom edge loses: the game ends with the computer's five, and u reopens
# it. The terminal is a vt100 with colour turned off: the five stands out all the same, bold and
# underlined.
start_game TERM=vt100 NO_COLOR=1
lose_along_the_bottom 'Moves \(%d\)' "Game over: the computer wins"
wait_for "Five in a row: the computer wins."
underlined=$(tmux_ capture-pane -e -p -t game | grep -oP '\e\[([0-9;]*;)?4(;[0-9;]*)?m(\e\[[0-9;]*m)*○' | wc -l)
[ "$underlined" -ge 5 ] || fail "the winning five is not marked without colour ($underlined stones)"
keys u
wait_for "Turn      ● you"

keys "?"
wait_for "the list of keys"
# The help box is drawn whole: its longest line sits between the two sides of the border.
screen | grep -F "type a cell such as h8" | grep -q "│.*│" || fail "the help box's border is cut"
screen | grep -F "Press any key" | grep -q "│.*│" || fail "the help box's last line is cut"
[ "$(screen | grep -cE "┌|└")" -eq 2 ] || fail "the help box has no top and bottom border"
keys x
wait_gone "the list of keys"

# i shows how to play: the rules, the levels, width and depth, whole inside the box.
keys i
wait_for "Width and depth"
screen | grep -F "The rules" | grep -q "│.*│" || fail "the how-to-play box is cut"
screen | grep -F "Child, Novice" | grep -q "│.*│" || fail "the levels' paragraph is cut"
keys x
wait_gone "Width and depth"

# q in the middle of a kept game quits at once. A vt100 has no second screen to leave, so the
# last one stays until the shell clears it.
keys q
wait_for "$ "
keys clear Enter
wait_gone "Orvane - five in a row"
expect_usable_terminal

# Ctrl-C also leaves a usable terminal.
start_game
keys C-c
wait_gone "Orvane - five in a row"
expect_usable_terminal

# And Ctrl-\ (SIGQUIT).
start_game
keys 'C-\'
wait_gone "Orvane - five in a row"
expect_usable_terminal

# So do SIGTERM and SIGHUP sent to the program.
for signal in TERM HUP; do
  start_game
  game_pid=$(pgrep -P "$(tmux_ display-message -p -t game '#{pane_pid}')" | head -n 1)
  [ -n "$game_pid" ] || fail "no game process to send SIG$signal to"
  kill "-$signal" "$game_pid"
  wait_gone "Orvane - five in a row"
  expect_usable_terminal
done

# A larger terminal gets a larger board, centred: at 120 x 40 the game's 108 x 37 area starts
# six columns in, a line down, with cells four columns apart.
tmux_ resize-window -t game -x 120 -y 40 2>/dev/null || tmux_ resize-pane -t game -x 120 -y 40
start_game
screen | sed -n 2p | grep -qE '^ {9}a {3}b {3}c' || fail "the game is not centred at 120 x 40"
keys "?"
wait_for "the list of keys"
# The game's area is 38 lines from line 2; the help box sits in its middle.
box_top=$(screen | grep -n '┌' | cut -d: -f1)
box_bottom=$(screen | grep -n '└' | cut -d: -f1)
[ "$box_top" = $((2 + (38 - (box_bottom - box_top + 1)) / 2)) ] || fail "the help is not centred on the game"
keys x
wait_gone "the list of keys"
keys q
wait_gone "Orvane - five in a row"

# Resizes the terminal to $1 x $2, waits for the game drawn at that size (showing $3), and checks
# that it still shows $4.
resize_keeping() {
  tmux_ resize-window -t game -x "$1" -y "$2" 2>/dev/null || tmux_ resize-pane -t game -x "$1" -y "$2"
  wait_for "$3"
  screen | grep -qF -- "$4" || fail "a new size of $1 x $2 lost '$4'"
}

# A new size in the middle of a question redraws it and keeps asking, at the smallest size too.
start_game
keys Space
wait_for "Moves (2)"
keys n
wait_for "Start a new game and drop this one of 2 moves? y/n"
resize_keeping 80 24 "Turn      ● you" "drop this one of 2 moves? y/n"
keys y
wait_for "New game"
wait_for "Moves (0)"
# So does the list of keys, drawn again over the larger game.
keys "?"
wait_for "the list of keys"
resize_keeping 120 40 "a   b   c" "the list of keys"
keys x
wait_gone "the list of keys"
keys q
wait_gone "Orvane - five in a row"

# A terminal too small says so instead of drawing the board.
tmux_ resize-window -t game -x 60 -y 20 2>/dev/null || tmux_ resize-pane -t game -x 60 -y 20
start_game_small() {
  keys "clear; env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 ORVANE_VIEW= $folders '$program'" Enter
  wait_for "too small"
}
start_game_small
keys q
wait_gone "too small"
expect_usable_terminal

# A terminal type curses does not know, or one that cannot move its cursor, is named in one line,
# and the program exits with status 2.
for declined in "nosuchterm:is unknown" "dumb:cannot move its cursor"; do
  type=${declined%%:*}
  keys "clear; env -u DISPLAY -u WAYLAND_DISPLAY TERM=$type '$program' --view terminal 2>'$errors'; echo status-\$?" Enter
  wait_for "status-2"
  [ "$(wc -l <"$errors")" = 1 ] || fail "TERM=$type gives not one line: $(cat "$errors")"
  grep -qF "'$type' ${declined#*:}" "$errors" || fail "TERM=$type is not declined: $(cat "$errors")"
  expect_usable_terminal
done

# A terminal that goes away without a hang-up reaching the program (here: a program in a session
# of its own) ends the game even in the middle of typing a cell, instead of spinning.
tmux_ new-session -d -s gone -x 80 -y 24 \
  "setsid -w env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 $folders '$program' --view terminal"
for _ in $(seq 100); do
  tmux_ capture-pane -p -t gone | grep -qF "Moves (0)" && break
  sleep 0.1
done
tmux_ send-keys -t gone :
sleep 0.3
orphan=$(pgrep -P "$(tmux_ display-message -p -t gone '#{pane_pid}')" | head -n 1)
[ -n "$orphan" ] || fail "no game process in its own session"
tmux_ kill-session -t gone
for _ in $(seq 100); do
  kill -0 "$orphan" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$orphan" 2>/dev/null; then
  kill -9 "$orphan"
  fail "the game went on after its terminal went away"
fi

echo "terminal game: all checks passed"
