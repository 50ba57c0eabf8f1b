#!/usr/bin/env bash
# Every language shipped translates every text of the template: msgfmt checks each .po file, and
# its statistics must name no fuzzy and no untranslated message. Then the template itself must be
# the one the texts of the game make.
set -u
source=$1
status=0
while read -r language; do
  case "$language" in "#"* | "") continue ;; esac
  statistics=$(msgfmt --check --statistics -o /dev/null "$source/po/$language.po" 2>&1) || {
    echo "FAIL: $language.po does not compile: $statistics" >&2
    status=1
    continue
  }
  echo "$language: $statistics"
  case "$statistics" in
    *fuzzy* | *untranslated*) echo "FAIL: $language.po is not complete" >&2; status=1 ;;
  esac
done <"$source/po/LINGUAS"
cmake -DSOURCE="$source" -P "$source/po/translations.cmake" || status=1
exit $status
