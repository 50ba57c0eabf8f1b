# The helpers of the tests that play Orvane in tmux, sourced after setting $socket: the keys go in
# with send-keys and the screen is read with capture-pane, polled with a bounded wait. The game's
# window is named "game".
# -u: the panes speak UTF-8 whatever locale the test runs under.
tmux_() { LC_ALL=C.UTF-8 tmux -u -L "$socket" "$@"; }

screen() { tmux_ capture-pane -p -t game; }

fail() {
  echo "FAIL: $1" >&2
  echo "--- screen ---" >&2
  screen >&2
  exit 1
}

# Waits up to 10 s for the screen to show a fixed string.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed '$1'"
}

# Waits until the screen no longer shows a fixed string.
wait_gone() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "the screen still shows '$1'"
}

keys() { tmux_ send-keys -t game "$@"; }

# Plays along the bottom edge, which loses, until the game is over. Each stone waits for the
# computer's answer or the end of the game, so no key arrives after the five and replaces the
# message that announces it. $1: the panel's count of moves as an extended pattern, %d for the
# count; $2: what the panel says at the end.
lose_along_the_bottom() {
  local moves=0 cell
  for cell in a1 c1 e1 g1 i1 k1 m1 o1 a3 c3 e3 g3; do
    screen | grep -qF -- "$2" && break
    keys : "${cell:0:1}" "${cell:1}" Enter
    moves=$((moves + 2))
    for _ in $(seq 100); do
      # shellcheck disable=SC2059
      screen | grep -qE -- "$(printf "$1" "$moves")|$2" && break
      sleep 0.1
    done
  done
  wait_for "$2"
}
