#!/bin/sh
# Installs the build into a fresh prefix and starts the installed program with no path set: it
# must find its libraries relative to itself.
set -eu
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/Orvane"
test -f "$prefix/lib/libPlayer.so"
test -f "$prefix/lib/libUI.so"
answer=$(printf 'ABOUT\nEND\n' | env -u LD_LIBRARY_PATH "$prefix/bin/Orvane")
case "$answer" in
  'name="Orvane"'*) echo "installed program answered: $answer" ;;
  *) echo "unexpected answer: $answer" >&2; exit 1 ;;
esac
