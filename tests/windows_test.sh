#!/usr/bin/env bash
# The Windows build, checked on Linux: the export and import tables, the subsystems, the icon and
# version resources, the search signature and protocol sessions under wine, the loader's refusal
# of a UI.dll without ordinal 4, the window's menus against the command table, in English and
# translated in German and Japanese from the build, the zip and the installed game, records under
# names outside ASCII, the installer's silent install, Start menu entry and uninstall, and the
# Win32 window under wine and a virtual display: its greyed items, banner and quitting during a
# search, keeping and resuming its game under a profile folder whose name is outside ASCII, and
# its size and place kept.
# Usage: windows_test.sh BUILD_WIN_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
bin=$build/bin
objdump=x86_64-w64-mingw32-objdump
if [ -z "${ORVANE_IN_XVFB:-}" ]; then
  exec env ORVANE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi
# Wine's menu builder would copy the installer's Start menu entries into this machine's own menus.
export WINEDEBUG=-all WINEPREFIX=$build/wineprefix WINEDLLOVERRIDES=winemenubuilder.exe=d
# Wine stores a Windows file name on the disk in the locale's character set: under the C locale
# a name outside ASCII cannot be written at all, where Windows would keep it in UTF-16.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "windows_test: $*" >&2; exit 1; }
step() { echo "windows_test: $*"; }

# Exports: names and ordinals exactly as the one list gives them (the generated .def files).
for library in Player UI; do
  expected=$(sed -n 's/^  \([A-Za-z]*\) @\([0-9]*\)$/\2 \1/p' "$build/exports/$library.def" | sort)
  base=$($objdump -p "$bin/$library.dll" | sed -n 's/.*Ordinal Base \([0-9]*\).*/\1/p')
  actual=$($objdump -p "$bin/$library.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n "s/^\t\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p" | awk -v base="$base" '{print $1 + base, $2}' | sort)
  [ "$actual" = "$expected" ] || fail "$library.dll exports [$actual], expected [$expected]"
  step "$library.dll exports $(echo $actual | tr '\n' ' ')"
done

# Imports: both programs bind the fixed interface of both libraries when they load, by ordinal,
# none by name: the engine's seven functions and the view's four. Exports added beyond it are
# looked up at run time, so the loader does not require them.
declare -A bound=([Player]="1 2 3 4 5 6 7 " [UI]="1 3 4 6 ")
for program in Orvane pbrain-orvane; do
  for library in Player UI; do
    table=$($objdump -p "$bin/$program.exe" | sed -n "/DLL Name: $library.dll/,/^$/p" | tail -n +3)
    [ -n "$table" ] || fail "$program.exe imports nothing from $library.dll"
    named=$(echo "$table" | grep -v '^\s*$' | grep -vE '^\s*8000000000000[0-9a-f]{3}\s+[0-9]+\s+<none>$' || true)
    [ -z "$named" ] || fail "$program.exe imports from $library.dll by name: $named"
    ordinals=$(echo "$table" | awk 'NF {print $2 + 0}' | sort -n | tr '\n' ' ')
    [ "$ordinals" = "${bound[$library]}" ] ||
      fail "$program.exe imports ordinals $ordinals from $library.dll, expected ${bound[$library]}"
    step "$program.exe imports $library.dll by ordinal only: $ordinals"
  done
done

# Orvane.exe is a window program, so no console opens beside the game; pbrain-orvane.exe is a
# console program, as managers expect of an engine.
for expected in "Orvane 2" "pbrain-orvane 3"; do
  set -- $expected
  subsystem=$($objdump -p "$bin/$1.exe" | sed -n 's/^Subsystem\s*0*\([0-9]*\).*/\1/p')
  [ "$subsystem" = "$2" ] || fail "$1.exe has subsystem $subsystem, expected $2"
done
step "Orvane.exe runs in the window subsystem, pbrain-orvane.exe in the console subsystem"

# The README beside the programs has Windows line ends on every line, so Notepad shows its lines.
lines=$(wc -l <"$bin/README.txt")
crlf=$(grep -c $'\r$' "$bin/README.txt")
[ "$lines" -gt 0 ] && [ "$crlf" = "$lines" ] || fail "README.txt has $crlf Windows line ends in $lines lines"
step "README.txt: $lines lines, each with a Windows line end"

# Each program carries the version resource, the manifest and the icon in four sizes.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "the build's CMake cache names no project version"
for program in Orvane pbrain-orvane; do
  resource=$(x86_64-w64-mingw32-windres -i "$bin/$program.exe" -O rc)
  for field in FILEVERSION PRODUCTVERSION; do
    grep -qE "^ *$field ${version//./, ?}$" <<<"$resource" || fail "$program.exe has no $field $version"
  done
  grep -q '^1 24 /\* RT_MANIFEST \*/' <<<"$resource" || fail "$program.exe has no application manifest"
  grep -q '^1 14 /\* RT_GROUP_ICON \*/' <<<"$resource" || fail "$program.exe has no icon"
  images=$(echo "$resource" | grep -c '^[0-9]* 3 /\* RT_ICON \*/')
  [ "$images" -ge 4 ] || fail "$program.exe's icon has $images sizes"
  step "$program.exe: version $version, the manifest, and the icon in $images sizes"
done

signature=$(wine "$build/bench/orvane-bench.exe" --signature | tr -d '\r')
[ "$signature" = "$(cat "$source/bench/search_signature.txt")" ] ||
  fail "the search signature under wine is $signature"
step "search signature under wine: $signature"

# session PROGRAM [ARGUMENT]: a protocol session through pipes, every answer a legal move.
session() {
  local answers taken move
  answers=$(printf 'ABOUT\nSTART 15\nBEGIN\nTURN 8,8\nTURN 9,9\nTURN 10,10\nEND\n' | wine "$@" | tr -d '\r') ||
    fail "the protocol session of $* ended with status $?"
  [[ "$(echo "$answers" | head -1)" == name=\"Orvane\",* ]] || fail "ABOUT from $*: $answers"
  [ "$(echo "$answers" | sed -n 2,3p | tr '\n' ' ')" = "OK 7,7 " ] || fail "START and BEGIN from $*: $answers"
  taken=" 7,7 8,8 9,9 10,10 "
  for move in $(echo "$answers" | sed -n '4,$p'); do
    [[ "$move" =~ ^([0-9]|1[0-4]),([0-9]|1[0-4])$ ]] || fail "not a move from $*: $move"
    [[ "$taken" != *" $move "* ]] || fail "the move $move from $* is on an occupied cell"
    taken+="$move "
  done
  step "protocol session of ${1##*[/\\]}${2:+ ${*:2}} under wine: $(echo $answers | cut -c1-50)..."
}
session "$bin/Orvane.exe"
session "$bin/Orvane.exe" --view protocol
session "$bin/pbrain-orvane.exe"

# The window's menus, read back from Windows in UTF-16, say what the command table says.
menus=$(wine "$build/tests/windows/win32_menu_check.exe" | tr -d '\r') || fail "the menus differ from the command table: $menus"
step "the window's $(echo "$menus" | wc -l) menu items match the command table"

# translated_menus LANG FOLDER: FOLDER\Orvane.exe started with --language LANG shows every menu
# and item as its catalog there translates it, the Game menu's title being the one the language's
# .po file gives, and a question's Yes and No buttons in that language too.
translated_menus() {
  local game menus
  game=$(awk '/^msgid "&Game"$/ {getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit}' \
    "$source/po/$1.po")
  [ -n "$game" ] || fail "po/$1.po translates no Game menu"
  menus=$(wine "$build/tests/windows/win32_menu_check.exe" "$1" "$(winepath -w "$2")" | tr -d '\r') ||
    fail "the menus of $2/Orvane.exe in $1: $menus"
  grep -qxF "menu 2	$game" <<<"$menus" || fail "the Game menu in $1 is not $game: $menus"
  step "Orvane.exe of $2 in $1: $(grep -c . <<<"$menus") menus, items and buttons translated, $(grep '^menu' <<<"$menus" | cut -f2 | tr '\n' ' ')"
}
translated_menus de "$bin"
translated_menus ja "$bin"
# The zip carries the catalogs beside the programs, where the window finds them.
zips=("$build"/Orvane-*-windows.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "not one zip in $build: ${zips[*]} (build the windows-zip target)"
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "${zips[0]}")
translated_menus de "$work/unzipped"

# A Windows of its own whose user, and so whose profile folder, has a name outside ASCII:
# C:\users\Åsa, with AppData\Local and Documents in it. Wine takes the name from USER when it makes
# the prefix; HOME is a folder of the test's own, so that nothing of this machine's home is linked.
profile_user=Åsa
mkdir "$work/home"
in_profile() { WINEPREFIX=$work/profile USER=$profile_user HOME=$work/home "$@"; }
local_data=$work/profile/drive_c/users/$profile_user/AppData/Local

# A record saved and opened under a name outside ASCII keeps that name on the disk, in the folder
# the program runs in and in the Documents folder of that profile, where the first Save and Open
# dialogs start.
mkdir "$work/names"
read_back=$(cd "$work/names" && in_profile wine "$build/tests/windows/file_names_check.exe" | tr -d '\r') ||
  fail "a record under a name outside ASCII: $read_back"
[ -f "$work/names/partie d’été ●.sgf" ] || fail "the record's name on the disk is $(ls "$work/names")"
grep -qF "users\\$profile_user\\Documents\\partie d’été ●.sgf: 2 moves" <<<"$read_back" ||
  fail "the record was not saved and opened in the profile's Documents folder: $read_back"
step "a record under a name outside ASCII, here and in the Documents folder: $read_back"

# The loader refuses a program whose library is missing, before any of its code runs. Without
# UI.dll at all, wine refuses as Windows does. A UI.dll without ordinal 4 is refused by Windows'
# loader too, but wine binds a stub for a missing ordinal and starts the program, so for that case
# the test checks what the loader would see: the program needs ordinal 4, the library lacks it.
mkdir "$work/refused"
cp "$bin/Orvane.exe" "$bin/Player.dll" "$work/refused/"
status=0
wine "$work/refused/Orvane.exe" </dev/null >"$work/refused.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "Orvane.exe started without UI.dll"
grep -q '"OK"\|7,7\|name=' "$work/refused.out" && fail "the program's code ran without UI.dll"
step "without UI.dll wine refuses to start Orvane.exe (status $status)"
x86_64-w64-mingw32-gcc-posix -shared -o "$work/refused/UI.dll" \
  "$source/tests/windows/ui_without_game_over.c" "$source/tests/windows/ui_without_game_over.def"
$objdump -p "$work/refused/UI.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep UIGameOver >/dev/null &&
  fail "the test's UI.dll has UIGameOver"
$objdump -p "$bin/Orvane.exe" | sed -n "/DLL Name: UI.dll/,/^$/p" | grep -E '^\s*8000000000000004\s' >/dev/null ||
  fail "Orvane.exe does not need ordinal 4 of UI.dll"
step "a UI.dll without ordinal 4 lacks what Orvane.exe imports (wine would bind a stub)"

# The installer, on a Windows of its own (a new wine prefix): a silent install into Program Files,
# a game through a pipe with the installed engine, the Start menu entry, and a silent uninstall
# that leaves no file of Orvane behind.
installers=("$build"/Orvane-*-setup.exe)
[ ${#installers[@]} -eq 1 ] && [ -f "${installers[0]}" ] ||
  fail "not one installer in $build: ${installers[*]} (build the package target)"
installer=${installers[0]}
(
  export WINEPREFIX=$work/prefix
  wine "$installer" /S || fail "the silent install ended with status $?"
  installed=$WINEPREFIX/drive_c/Program\ Files/Orvane
  for file in Orvane.exe pbrain-orvane.exe Player.dll UI.dll README.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer put no $file in Program Files\\Orvane"
  done
  step "silent install into Program Files\\Orvane: $(ls "$installed" | tr '\n' ' ')"
  session 'C:\Program Files\Orvane\pbrain-orvane.exe'
  translated_menus ja "$installed"
  # The game the window kept is the person's, not the installer's, so the uninstaller leaves it.
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Orvane
  shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Orvane/Orvane.lnk
  [ -f "$shortcut" ] || fail "no Start menu entry"
  strings "$shortcut" | grep -xF 'C:\Program Files\Orvane\Orvane.exe' >/dev/null ||
    fail "the Start menu entry does not start the installed Orvane.exe: $(strings "$shortcut" | tr '\n' ' ')"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane' /v UninstallString |
    grep -qF 'C:\Program Files\Orvane\Uninstall.exe' || fail "no entry among the installed programs"
  step "the Start menu entry starts C:\\Program Files\\Orvane\\Orvane.exe; the uninstaller is registered"
  # The uninstaller copies itself away and returns at once; the copy removes the files, the
  # folder and the Start menu entry in its own time, which a busy machine stretches.
  wine 'C:\Program Files\Orvane\Uninstall.exe' /S || fail "the silent uninstall ended with status $?"
  for _ in $(seq 150); do
    left=$(find "$WINEPREFIX/drive_c" -iname '*orvane*')
    [ -z "$left" ] && break
    sleep 0.2
  done
  [ -z "$left" ] || fail "the uninstaller left $left"
  ! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane' >/dev/null 2>&1 ||
    fail "the uninstaller left its entry among the installed programs"
  step "silent uninstall: no file of Orvane left"
  wineserver -k || true
)

# The window, opened by Orvane.exe with no arguments and no input, as from a shortcut, in the
# profile above with no game kept from an earlier run: a click on h8 places a stone and the
# answer; Ctrl+Q ends the program with status 0 without asking, since the game is kept. Started
# again, the window resumes that game: h8 shows its stone before any click.
start_window() {
  in_profile wine "$bin/Orvane.exe" </dev/null >"$work/window.out" 2>&1 &
  pid=$!
  window=""
  # A profile's first window may take long under a busy machine: up to a minute.
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window never opened"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The board fills the client area left of the 260-pixel panel, below the menu bar (about 20
  # pixels) and above the 40-pixel status lines; h8 is its centre.
  x=$((X + (WIDTH - 260) / 2))
  y=$((Y + 20 + (HEIGHT - 20 - 40) / 2))
}
lightness_of_h8() {
  convert "$1" -format '%[fx:int(255*lightness)]' -crop "1x1+$((x + 6))+$((y + 6))" info:
}
# Ctrl+Q with the game kept: the program ends at once, with status 0.
quit_window() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key --window "$window" ctrl+q 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    xdotool key Return
    fail "Ctrl+Q asked before quitting, though the game is kept"
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
}
# The window driven from a second thread of a program of its own, with the real controller and
# engine: the greyed items mid-game and after a five, the banner and the title, and WM_CLOSE
# posted during a Grandmaster move: the window goes at once, the program ends once the search
# does, within a bound meant to catch a hang, and the game is whole.
rm -rf "$local_data/Orvane"
checked=$(cd "$work" && in_profile timeout 120 wine "$build/tests/windows/win32_window_check.exe" | tr -d '\r') ||
  fail "the window's check: $checked"
step "the window driven under wine: $(grep -c '^ok' <<<"$checked") checks; $(grep 'ended' <<<"$checked")"

rm -rf "$local_data/Orvane"
start_window
import -window root "$work/before.png"
xdotool mousemove "$x" "$y" click 1
sleep 1
import -window root "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$changed" -gt 500 ] || fail "a click on h8 changed nothing ($changed pixels)"
centre=$(lightness_of_h8 "$work/after.png")
[ "$centre" -lt 80 ] || fail "no dark stone on h8 (lightness $centre)"
step "the window placed a stone on h8 and the answer ($changed pixels changed)"
quit_window
kept=$local_data/Orvane/game.sgf
grep -qF ';B[hh]' "$kept" 2>/dev/null || fail "the game is not kept in $kept: $(ls -R "$local_data")"
step "closing the window: no question, status 0; the game is kept under C:\\users\\$profile_user"
start_window
import -window root "$work/resumed.png"
centre=$(lightness_of_h8 "$work/resumed.png")
[ "$centre" -lt 80 ] || fail "the kept game was not resumed: no stone on h8 (lightness $centre)"
quit_window
damaged=$(ls "$local_data/Orvane" | grep damaged || true)
[ -z "$damaged" ] || fail "the kept game was set aside as damaged: $damaged"
grep -qF ';B[hh]' "$kept" || fail "the kept game is gone after it was resumed"
step "started again, the window resumed the kept game under C:\\users\\$profile_user"

# The window's place and size, changed by the person, come back at the next start.
start_window
xdotool windowsize "$window" 1000 720
xdotool windowmove "$window" 100 50
sleep 1
quit_window
start_window
[ "$WIDTH x $HEIGHT at $X,$Y" = "1000 x 720 at 100,50" ] ||
  fail "the window came back at $WIDTH x $HEIGHT at $X,$Y, not 1000 x 720 at 100,50"
quit_window
step "the window's size and place came back at the next start: $WIDTH x $HEIGHT at $X,$Y"
echo "windows_test: passed"
