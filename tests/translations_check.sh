#!/usr/bin/env bash
# The translations against the texts of the game. "current": every language's .po file compiles
# (msgfmt --check) and the template is the one the texts of the game make. "complete": besides,
# msgfmt's statistics of every language name no fuzzy and no untranslated message.
set -u
source=$1
mode=${2:-current}
status=0
while read -r language; do
  case "$language" in "#"* | "") continue ;; esac
  statistics=$(msgfmt --check --statistics -o /dev/null "$source/po/$language.po" 2>&1) || {
    echo "FAIL: $language.po does not compile: $statistics" >&2
    status=1
    continue
  }
  echo "$language: $statistics"
  if [ "$mode" = complete ]; then
    case "$statistics" in
      *fuzzy* | *untranslated*) echo "FAIL: $language.po is not complete" >&2; status=1 ;;
    esac
  fi
done <"$source/po/LINGUAS"
cmake -DSOURCE="$source" -P "$source/po/translations.cmake" || status=1
exit $status
