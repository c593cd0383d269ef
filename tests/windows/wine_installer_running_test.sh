# The Windows build's installer and uninstaller while the installed game
# runs: silently, each ends with an error and changes nothing (the files,
# the shortcut and the Apps and Features entry stay as they were); shown,
# the installer asks the user to close the game, and Cancel leaves it all
# as it is. Once the game has ended, the uninstaller removes it.
# The setup is a 32-bit program whatever the build: a kernel without 32-bit
# support cannot start it (CTest counts 77 as skipped).
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  echo "SKIP: this kernel runs no 32-bit programs, and the setup is one"
  exit 77
fi
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
setup=$(ls "$(dirname "$WINE_GAME")"/packages/*-setup.exe)
# The setup is a 32-bit program whatever the build, which wine_run.sh runs
# in the loader of its kind.
run_windows() { WINE_GAME=$1 bash "$PROGRAM" "${@:2}"; }
unix_path() { /usr/lib/wine/wine64 winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { /usr/lib/wine/wine64 cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TallowmerePoker'
registered() { /usr/lib/wine/wine64 reg query "$key" /v DisplayName 2>/dev/null | grep -q Tallowmere; }
folder_windows="$(windows_variable LOCALAPPDATA)\\Programs\\Tallowmere Poker"
folder=$(unix_path "$folder_windows")
shortcut=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Tallowmere Poker.lnk")
[ -n "$folder" ] && [ -n "$shortcut" ] || fail "Wine names no program folder"

run_windows "$setup" /S || fail "the first install ended with $?"
[ -f "$folder/tallowmere-poker.exe" ] || fail "nothing was installed in $folder"
# A file that a second install would write again.
printf 'kept\r\n' >>"$folder/README.txt"
kept=$(md5sum <"$folder/README.txt")

# whole WHAT: the install is as it was.
whole() {
  [ "$(md5sum <"$folder/README.txt")" = "$kept" ] || fail "$1 wrote the install again"
  for f in tallowmere-poker.exe tallowmere-advisor.exe Dustmoor_se.HLP uninstall.exe; do
    [ -f "$folder/$f" ] || fail "$1 removed $f"
  done
  [ -f "$shortcut" ] || fail "$1 removed the shortcut"
  registered || fail "$1 removed the Apps and Features entry"
}

export WINE_GAME="$folder/tallowmere-poker.exe"
start_game game 55
code=0
run_windows "$setup" /S || code=$?
[ "$code" != 0 ] || fail "a silent install while the game runs ended with 0"
whole "a silent install while the game runs"
# uninstall_in_place: the uninstaller run in place, as its copy in the
# temporary folder runs (the first process only starts that copy and ends),
# by a command line whose last part "_?=FOLDER" is not quoted: Wine
# quotes an argument with blanks, so the folder goes word by word.
uninstall_in_place() {
  local words
  read -ra words <<<"_?=$folder_windows"
  run_windows "$folder/uninstall.exe" /S "${words[@]}"
}
code=0
uninstall_in_place || code=$?
[ "$code" != 0 ] || fail "a silent uninstall while the game runs ended with 0"
whole "a silent uninstall while the game runs"

# Shown, the installer asks; Cancel ends it with nothing changed.
run_windows "$setup" >"$WORK/setup.out" 2>&1 &
shown=$!
STARTED+=($shown)
wait_window "Tallowmere Poker Setup" 20
import -window root "$WORK/question.png"
xdotool key Escape
wait_exit "$shown"
[ "$CODE" != 0 ] || fail "Cancel to the running game's question ended the installer with 0"
whole "Cancel to the running game's question"

quit_with_yes
uninstall_in_place || fail "the uninstall once the game had ended failed"
[ ! -f "$folder/tallowmere-poker.exe" ] || fail "the uninstall left the game"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
rm -rf "$folder"
