# The Windows build under Wine saves through the common Save As dialog (its
# name, filter and folder as asked) the same 304 bytes as the Linux build
# saves for the new game, and opens that file again through the Open dialog
# after a hand: the new game's table is back, pixel for pixel.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
# What the Linux build writes for the new game (the Save command, no dialog).
mkdir -p "$WORK/linux"
printf 'wait 6500\ncommand 40030\nwait 100\n' >"$WORK/save.txt"
# The driver ends with code 3 when its script is spent.
"$DRIVER" --start-dir "$WORK/linux" --out "$WORK/linux" "$WORK/save.txt" >/dev/null || true
[ "$(stat -c %s "$WORK/linux/Untitled.dmr")" = 304 ] || fail "the Linux build saved no game"
start_game game 50
menu_file a
wait_window "Save As"
xdotool type wine
xdotool key Return
wait_gone "Save As"
for _ in $(seq 50); do [ -s "$START/wine.dmr" ] && break; sleep 0.1; done
cmp "$START/wine.dmr" "$WORK/linux/Untitled.dmr" ||
  fail "the Windows build saved other bytes than the Linux build"
# A hand changes the table; Open brings the saved game back.
click_button 1
wait_dealt 5
table_is_new_game && fail "the deal did not change the table"
menu_file o
wait_window "Attention..."
xdotool key n
wait_window "Open"
xdotool type wine.dmr
xdotool key Return
wait_gone "Open"
wait_new_game_table 5
quit_with_yes
