#!/usr/bin/env bash
# Makes the Debian package, checks that it holds exactly what an installation holds, unpacks it
# and plays a protocol session with its pbrain-orvane, and runs lintian, which must report no
# error.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
package=$(ls "$work"/orvane_*_amd64.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$package")" = "orvane_${version}_amd64.deb" ] || fail "named $(basename "$package")"

# The package's files are the installation's files.
DESTDIR=$work/installed cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/installed" && find . -mindepth 1 ! -type d | sort) >"$work/installed.list"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/package.list"
diff -u "$work/installed.list" "$work/package.list" || fail "the package differs from the install"

dpkg-deb -f "$package" Depends | grep -q "libqt6widgets6" || fail "no dependency found by shlibdeps"
dpkg-deb -x "$package" "$work/unpacked"
answer=$(printf 'START 15\nBEGIN\nEND\n' | env -i "$work/unpacked/usr/bin/pbrain-orvane")
[ "$answer" = "$(printf 'OK\n7,7')" ] || fail "the unpacked pbrain-orvane answered: $answer"

report=$(lintian "$package" 2>&1 | grep -v "running with root privileges" || true)
echo "$report"
if grep -q "^E:" <<<"$report"; then fail "lintian reports errors"; fi
echo "package_test: $(basename "$package"), $(stat -c %s "$package") bytes"
