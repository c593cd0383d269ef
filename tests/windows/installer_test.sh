#!/usr/bin/env bash
# installer_test.sh WINE SETUP.EXE: installs the game with its installer,
# silently, into the Wine prefix of $WINEPREFIX, checks what it laid out and
# registered, then uninstalls and checks that the program, its shortcut and
# its entry are gone while a saved game and the preferences stay.
set -euo pipefail
wine=$1
setup=$2
export WINEDEBUG=-all

fail() { echo "FAIL: $*"; exit 1; }
# The installer is a 32-bit program whatever the build: a kernel without
# 32-bit support cannot start it (CTest counts 77 as skipped).
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  echo "SKIP: this kernel runs no 32-bit programs, and the installer is one"
  exit 77
fi
# A folder of the prefix, from its Windows name, as a path here.
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TallowmerePoker'
registered() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep -F "$1"; }

local_app_data=$(windows_variable LOCALAPPDATA)
app_data=$(windows_variable APPDATA)
program_folder=$(unix_path "$local_app_data\\Programs\\Tallowmere Poker")
shortcut=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Tallowmere Poker.lnk")
documents=$(unix_path "$(windows_variable USERPROFILE)\\Documents\\Tallowmere Poker")
settings=$(unix_path "$app_data\\Tallowmere Poker")
rm -rf "$program_folder" "$documents" "$settings" "$shortcut"

"$wine" "$(realpath "$setup")" /S
/usr/lib/wine/wineserver -w

for file in tallowmere-poker.exe tallowmere-advisor.exe Dustmoor_se.HLP README.txt uninstall.exe; do
  [ -f "$program_folder/$file" ] || fail "$file is not in $program_folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ -d "$documents" ] || fail "no Tallowmere Poker folder in Documents"
# The shortcut's working directory is one of its UTF-16 strings (after a
# length that strings takes for a character).
strings -el "$shortcut" | grep -qF "$(windows_variable USERPROFILE)\\Documents\\Tallowmere Poker" ||
  fail "the shortcut does not start in Documents\\Tallowmere Poker"
registered DisplayName | grep -q "Tallowmere Poker" || fail "no Apps and Features entry"
registered UninstallString | grep -qF 'uninstall.exe' || fail "the entry names no uninstaller"

# What the player made: a saved game and the preferences.
printf 'saved' > "$documents/Untitled.dmr"
mkdir -p "$settings"
printf '\1\0\0\0\1\0\0\0' > "$settings/dmrpfs.pfs"

"$wine" "$program_folder/uninstall.exe" /S
/usr/lib/wine/wineserver -w

[ ! -e "$program_folder" ] || fail "the program folder is still there: $(ls "$program_folder")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
! registered DisplayName >/dev/null || fail "the Apps and Features entry is still there"
[ "$(cat "$documents/Untitled.dmr")" = saved ] || fail "the saved game was touched"
cmp -s "$settings/dmrpfs.pfs" <(printf '\1\0\0\0\1\0\0\0') || fail "the preferences were touched"
rm -rf "$documents" "$settings"
# Until Wine's server of the prefix has ended: a server still running from
# here, with no display, would keep the next test's window off its display.
/usr/lib/wine/wineserver -w
echo "installed, registered and uninstalled; the player's files stayed"
