#!/usr/bin/env bash
# The terminal in the pseudo-language en@pseudo, at 80 x 24 in tmux: on every screen the keys
# reach (the board and its panel, the keys' box, how to play, the cell prompt, a refused move,
# replay, a key that does nothing, the end of a game) no English word is left, every text being
# wrapped in the wide brackets 【 】 with its letters accented; and the boxes line up, counting
# the brackets' two columns each. Under a UTF-8 locale the system has not generated, the texts
# and the stones show all the same.
set -u
program=$1
socket="orvane-language-$$"
# shellcheck source=tests/tmux_helpers.sh
source "$(dirname "$0")/tmux_helpers.sh"
home=$(mktemp -d)
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$home"' EXIT

# The words of two letters or more written in plain ASCII letters only, but for the names of
# keys, which stay as the keyboard has them, and the pieces of a word shortened with "…".
english_words() {
  screen | perl -CS -ne '
    s/\p{L}*\x{2026}\p{L}*//g;
    for my $word (split /[^\p{L}]+/) {
      next if length($word) < 2 || $word !~ /^[A-Za-z]+$/;
      next if $word =~ /^(Home|End|Enter|Space|PgUp|PgDn|Esc)$/;
      print "$word\n";
    }'
}

no_english() {
  local words
  words=$(english_words | sort -u | tr '\n' ' ')
  [ -z "$words" ] || fail "$1 shows English: $words"
  echo "ok: $1"
}

# Starts the program in the pseudo-language, in a new game, with the locale settings given.
start_game() {
  start_in_language en@pseudo "【Móvéš (0)】" "$@"
}

tmux_ new-session -d -s game -x 80 -y 24
start_game LC_ALL=C.UTF-8
no_english "the board and the panel"
lined_up "the board and the panel"

keys '?'
wait_for "【Pŕéšš áñý kéý tó gó báçk tó thé gámé.】"
wait_for_match '└(─)+┘' "the keys' box has no bottom edge"
no_english "the keys' box"
lined_up "the keys' box"
keys x

keys i
wait_for "【Thé ŕúléš】"
wait_for_match '└(─)+┘' "how to play has no bottom edge"
no_english "how to play"
lined_up "how to play"
keys x

keys z
wait_for "【Thát kéý dóéš ñóthíñg"
no_english "a key that does nothing"

keys :
wait_for "【Çéll áš h8"
no_english "the cell prompt"
keys h 8 Enter
wait_for "【Móvéš (2)】"
keys : h 8 Enter
wait_for "【Thát çéll íš tákéñ"
no_english "a refused move"

keys Home
wait_for "【Ŕépláý    móvé 0 óf 2"
no_english "replay"
keys End

# The end of a game: the computer's five.
keys n
wait_for "【Štáŕt á ñéŵ gámé áñd dŕóp thíš óñé óf 2 móvéš?】"
no_english "the question before a game is dropped"
keys y
wait_for "【Móvéš (0)】"
lose_along_the_bottom '【Móvéš \(%d\)】' "【Gámé óvéŕ: thé çómpútéŕ ŵíñš】"
no_english "the end of a game"
lined_up "the end of a game"
keys q
wait_gone "【Óŕváñé - fívé íñ á ŕóŵ】"

# A UTF-8 locale the system has not generated still shows the texts and the stones.
start_game LANG=xx_YY.UTF-8
screen | grep -qF "【Ýóú       ● 】" || fail "the text and the stones do not show without the locale"
lined_up "a locale not generated"
keys q
