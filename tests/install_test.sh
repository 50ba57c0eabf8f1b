#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the prefix /usr, checks the layout, and runs
# the installed program with no environment at all: it must find its libraries relative to
# itself. The man page, the desktop entry and the AppStream metadata must validate.
# Usage: install_test.sh BUILD_DIR APP_ID AUTHOR
set -euo pipefail
build=$1
app_id=$2
author=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
for file in bin/Orvane lib/orvane/libPlayer.so lib/orvane/libUI.so lib/orvane/libUIWindow.so \
  share/man/man6/orvane.6.gz share/man/man6/pbrain-orvane.6.gz \
  "share/applications/$app_id.desktop" \
  "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/metainfo/$app_id.metainfo.xml" share/doc/orvane/copyright; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
[ "$(readlink "$usr/bin/pbrain-orvane")" = Orvane ] || fail "bin/pbrain-orvane is not a link to Orvane"
[ -z "$(find "$usr/lib" -maxdepth 1 -type f)" ] || fail "files in lib/ itself: $(ls "$usr/lib")"

version=$(env -i "$usr/bin/Orvane" --version)
[ "$version" = "Orvane $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "--version said '$version'"

# The managers' name speaks the protocol whatever the environment asks for.
session=$(printf 'ABOUT\nSTART 15\nBEGIN\nEND\n' | env -i ORVANE_VIEW=terminal "$usr/bin/pbrain-orvane")
expected=$(printf '%s\nOK\n7,7' "name=\"Orvane\", version=\"${version#Orvane }\", author=\"$author\", country=\"EU\"")
[ "$session" = "$expected" ] || fail "pbrain-orvane answered: $session"

warnings=$(zcat "$usr/share/man/man6/orvane.6.gz" | groff -ww -z -man 2>&1)
[ -z "$warnings" ] || fail "groff warns about the man page: $warnings"
warnings=$(MANWIDTH=80 man -l "$usr/share/man/man6/orvane.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the man page: $warnings"
[ "$(zcat "$usr/share/man/man6/pbrain-orvane.6.gz")" = ".so man6/orvane.6" ] ||
  fail "pbrain-orvane.6 does not point to orvane.6"
desktop-file-validate "$usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata does not validate"
echo "install_test: installed and ran from $usr"
