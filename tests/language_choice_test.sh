#!/usr/bin/env bash
# Which language the program speaks, as its first message shows it: a view that does not exist
# is refused in the language in force, before any face starts. The pseudo-language en@pseudo of
# the test build stands for a translation: its texts are wrapped in 【 】.
set -u
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0

# Runs the program with the person's folders in $home, no display, and the environment given.
run() {
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    "$@" </dev/null 2>&1
}

# expect NAME EXIT-STATUS PATTERN COMMAND...: the output matches the extended pattern.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 3
  local out code
  out=$(run "$@")
  code=$?
  if [ "$code" != "$want" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $name: exit $code (want $want), output: $out" >&2
    status=1
  else
    echo "ok: $name"
  fi
}

pseudo="【Óŕváñé: úñkñóŵñ víéŵ 'bogus'"
english="^Orvane: unknown view 'bogus'"
shipped="cs, de, es, fr, ja, ko, pl, ru, uk, vi, zh_CN, zh_TW"

expect "--language chooses a language" 2 "$pseudo" \
  LANG=de_DE.UTF-8 "$program" --language en@pseudo --view bogus
expect "--language works under LC_ALL=C.UTF-8, with no locale generated" 2 "$pseudo" \
  LC_ALL=C.UTF-8 LANGUAGE=de "$program" --view bogus --language en@pseudo
expect "--language names a language with its territory and charset" 2 "$pseudo" \
  "$program" --language en_GB.UTF-8@pseudo --view bogus
expect "a shipped language is known" 2 "^Orvane: unknown view|^Orvane: .*'bogus'" \
  "$program" --language de --view bogus
expect "English is always known" 2 "$english" "$program" --language en --view bogus
expect "an unknown language is refused, naming the languages there are" 2 \
  "^Orvane: no translation into 'xx': choose en or one of $shipped$" \
  "$program" --language xx --view protocol
expect "a language needs its code" 2 "--language needs a language's code after '--language'" \
  "$program" --view protocol --language
expect "the help names --language" 0 "--language L" "$program" --help
expect "the environment chooses without --language" 2 "$pseudo" \
  LANGUAGE=en@pseudo LANG=en_US.UTF-8 "$program" --view bogus
expect "gettext's C locale asks for English, whatever LANGUAGE says" 2 "$english" \
  LANGUAGE=en@pseudo LC_ALL=C.UTF-8 "$program" --view bogus

mkdir -p "$home/config/orvane"
echo "language=en@pseudo" >"$home/config/orvane/settings"
expect "the settings' language comes before the environment's" 2 "$pseudo" \
  LANG=en_US.UTF-8 "$program" --view bogus
expect "--language comes before the settings'" 2 "$english" \
  "$program" --language en --view bogus
echo "language=xx" >"$home/config/orvane/settings"
expect "a remembered language without a catalog gives way to the environment" 2 "$pseudo" \
  LANGUAGE=en@pseudo LANG=en_US.UTF-8 "$program" --view bogus
exit $status
