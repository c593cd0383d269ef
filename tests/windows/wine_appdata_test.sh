# The Windows build under Wine with %APPDATA% under a user of a Cyrillic
# name, outside the ANSI code page: Auto Hold turned off through the popup
# menu is written to the preferences file in that folder, and the next start
# shows it still off in the menu.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
USER_FOLDER="$WINEPREFIX/drive_c/users/Пётр"
rm -rf "$USER_FOLDER"
trap 'end_all; rm -rf "$USER_FOLDER"' EXIT
export WINE_APPDATA='C:\users\Пётр\AppData\Roaming'
PREFS="$USER_FOLDER/AppData/Roaming/Tallowmere Poker/dmrpfs.pfs"

# prefs_are HEX: 0 when the preferences file holds those bytes.
prefs_are() { [ "$(od -An -tx1 "$PREFS" 2>/dev/null | tr -d ' \n')" = "$1" ]; }

# open_options: the Options submenu opened by keys, Auto Hold highlighted.
open_options() {
  xdotool key F1
  sleep 0.3
  xdotool key Down Down
  sleep 0.2
  xdotool key Right
  sleep 0.2
  xdotool key End Up
}
# options_menu NAME: open_options, the settled screen in $WORK/NAME.bmp.
options_menu() {
  open_options
  wait_settled || fail "the Options submenu kept changing"
  cp "$WORK/screen.bmp" "$WORK/$1.bmp"
}
same_screen() { [ "$(compare -metric AE "$WORK/$1.bmp" "$WORK/$2.bmp" null: 2>&1)" = 0 ]; }

# The pointer, where F1 opens the menu, at the same place at both starts.
start_game first 55
xdotool mousemove 2 2
within 5 prefs_are 0100000001000000 ||
  fail "no preferences file of the defaults under the Cyrillic user: $(ls -R "$USER_FOLDER" 2>&1)"
options_menu checked
xdotool key Return
wait_new_game_table 5
within 5 prefs_are 0000000001000000 || fail "Auto Hold off was not written: $(od -An -tx1 "$PREFS")"
options_menu unchecked
same_screen checked unchecked && fail "Auto Hold showed checked after it was turned off"
xdotool key Escape Escape
wait_new_game_table 5
quit_with_yes

start_game second 55
xdotool mousemove 2 2
open_options
wait_screen_same "$WORK/unchecked.bmp" 5 || fail "the next start did not show Auto Hold off"
prefs_are 0000000001000000 || fail "the next start changed the preferences: $(od -An -tx1 "$PREFS")"
# The first start's quit has shown the way out; this game ends with the test.
