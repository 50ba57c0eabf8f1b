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
