# The helpers of the tests that play Orvane in tmux, sourced after setting $socket: the keys go in
# with send-keys and the screen is read with capture-pane, polled with a bounded wait. The game's
# window is named "game". start_in_language also needs $program and a scratch folder $home.
# -u: the panes speak UTF-8 whatever locale the test runs under; and the screen is read in UTF-8,
# so that a pattern's "." or "+" takes a whole character.
export LC_ALL=C.UTF-8
tmux_() { tmux -u -L "$socket" "$@"; }

screen() { tmux_ capture-pane -p -t game; }

fail() {
  echo "FAIL: $1" >&2
  echo "--- screen ---" >&2
  screen >&2
  exit 1
}

# Waits up to 10 s for the screen to match: $1 grep's kind of pattern (-F a fixed string, -E an
# extended pattern), $2 the pattern; fails saying $3.
wait_for_grep() {
  for _ in $(seq 100); do
    screen | grep -q "$1" -- "$2" && return 0
    sleep 0.1
  done
  fail "$3"
}

# Waits for the screen to show a fixed string.
wait_for() { wait_for_grep -F "$1" "the screen never showed '$1'"; }

# Waits for the screen to match an extended pattern; fails saying $2.
wait_for_match() { wait_for_grep -E "$1" "$2"; }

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

# Each line no wider than the terminal, and a box whole, its right edge in one column on every
# line, counting a wide character as two columns.
lined_up() {
  screen | perl -CS -e '
    sub columns {
      my $text = shift;
      my $wide = () = $text =~ /[\x{1100}-\x{115F}\x{2E80}-\x{A4CF}\x{AC00}-\x{D7A3}\x{F900}-\x{FAFF}\x{FF00}-\x{FF60}\x{FFE0}-\x{FFE6}]/g;
      return length($text) + $wide;
    }
    my ($status, @edges) = (0);
    while (my $line = <STDIN>) {
      chomp $line;
      my $columns = columns($line);
      if ($columns > 80) { print "line $. is $columns columns wide\n"; $status = 1; }
      my @borders;
      push @borders, pos($line) - 1 while $line =~ /[\x{250C}\x{2502}\x{2514}\x{2510}\x{2518}]/g;
      next unless @borders;
      if (@borders < 2) { print "line $. of a box has no right edge\n"; $status = 1; next; }
      push @edges, columns(substr($line, 0, $borders[-1]));
    }
    my %columns = map { $_ => 1 } @edges;
    if (keys(%columns) > 1) { print "the right edges are at columns @edges\n"; $status = 1; }
    exit $status;' || fail "$1 does not line up"
  echo "ok: $1 lines up"
}

# Starts the program in a new game in a language, with fresh settings and the locale settings given
# after the language and the text, and waits until the screen shows that text.
start_in_language() {
  local language=$1 shown=$2
  shift 2
  rm -rf "$home/state" "$home/config"
  keys "clear; env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LANG ORVANE_VIEW= XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config $* '$program' --language $language" Enter
  wait_for "$shown"
}
