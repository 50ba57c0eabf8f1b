#!/usr/bin/env bash
# The terminal in Japanese and in Simplified Chinese, at 80 x 24 in tmux, where every character of
# the texts takes two columns: on the board and its panel, the keys' box, how to play, replay and
# the end of a game, no line is wider than the screen, a box is whole with its right edge in one
# column, the panel's lines show whole (none cut at the screen's edge or shortened with "…"), and
# the texts are the language's own.
set -u
program=$1
socket="orvane-cjk-$$"
# shellcheck source=tests/tmux_helpers.sh
source "$(dirname "$0")/tmux_helpers.sh"
home=$(mktemp -d)
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$home"' EXIT

# Each text given shows on the screen, whole.
shows() {
  local what=$1 text
  shift
  for text in "$@"; do
    screen | grep -qF -- "$text" || fail "$what does not show '$text'"
  done
  echo "ok: $what shows its texts"
}

# A box's four corners, the top and the bottom edge on one line each. The terminal may take in a
# large box's lines over several reads, so the edges are waited for.
box_whole() {
  wait_for_match '┌(─)+┐' "$1 has no top edge"
  wait_for_match '└(─)+┘' "$1 has no bottom edge"
  lined_up "$1"
}

# Plays one language through its screens. After the language, its texts, in this order: the
# move list's heading at no move, the panel's line of the turn, of the strength, the keys' box's
# first key's text and last line, how to play's first heading, the panel's line of replay at the
# empty board after two moves, the move list's heading as a pattern (%d for the count), and the
# panel's line at the computer's win.
play_in() {
  local language=$1 no_moves=$2 turn=$3 strength=$4 first_key=$5 box_end=$6 rules=$7
  local replay=$8 moves=$9 computer_wins=${10}
  start_in_language "$language" "$no_moves" LC_ALL=C.UTF-8
  lined_up "$language: the board and the panel"
  shows "$language: the panel" "$turn" "$strength"

  keys '?'
  wait_for "$box_end"
  box_whole "$language: the keys' box"
  shows "$language: the keys' box" "$first_key"
  keys x

  keys i
  wait_for "$rules"
  box_whole "$language: how to play"
  keys x
  wait_gone "$rules"

  keys : h 8 Enter
  # shellcheck disable=SC2059
  wait_for "$(printf "$moves" 2)"
  keys Home
  wait_for "$replay"
  lined_up "$language: replay"
  keys End
  wait_gone "$replay"

  keys n
  wait_for "y/n"
  keys y
  wait_for "$no_moves"
  lose_along_the_bottom "$moves" "$computer_wins"
  lined_up "$language: the end of a game"
  keys q
  wait_gone "Orvane - "
}

tmux_ new-session -d -s game -x 80 -y 24

play_in ja "棋譜（0手）" "手番      ● あなた" "強さ      中級（幅 3、深さ 6）" \
  "コンピューターが今打つ（途中ならあなたの色を引き継ぐ）" "何かキーを押すと対局に戻ります。" \
  "ルール" "再生      0/2手目（End：戻る）" "棋譜（%d手）" "終局：コンピューターの勝ち"

play_in zh_CN "棋谱（0手）" "轮到      ● 你" "棋力      业余（宽度 3，深度 6）" \
  "让电脑立即落子（对局中途则接替你的颜色）" "按任意键返回对局。" \
  "规则" "回放      第0/2手（End：返回）" "棋谱（%d手）" "对局结束：电脑获胜"

# German runs longest: its keys' box, which wraps more of its lines, still fits the screen whole.
start_in_language de "Züge (0)" LC_ALL=C.UTF-8
keys '?'
wait_for "Eine beliebige Taste führt zurück zur Partie."
box_whole "de: the keys' box"
keys x q
wait_gone "Orvane - "
