# The popup menu at a right click and at F1, closed by Escape; Escape on the
# table asks whether to quit: No keeps the game, Yes ends it with exit 0.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 55
click_table 300 200 3
wait_table_hidden || fail "no menu at the right click"
xdotool key Escape
wait_new_game_table 5
xdotool mousemove $((ORIGIN_X + 400)) $((ORIGIN_Y + 150)) key F1
wait_table_hidden || fail "no menu at F1"
xdotool key Escape
wait_new_game_table 5
xdotool key Escape
wait_table_hidden || fail "no question at Escape"
xdotool key n
wait_new_game_table 5
xdotool key Escape
sleep 0.5
xdotool key y
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "Escape answered Yes ended the game with $CODE"
