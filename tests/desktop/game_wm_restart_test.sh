# A window manager that restarts while the game is minimised leaves the
# game running with its bet; brought back, it takes clicks, also after
# another program had the focus.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_window_manager
start_game game 50
click_button 0
wait_meters 999 0 1 || fail "the first click bet no coin"
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
xdotool windowminimize "$GAME_WINDOW"
sleep 0.5
openbox --restart
sleep 2
kill -0 "$(child_of "$GAME")" 2>/dev/null || { wait_exit "$GAME"; fail "the restart ended the game with $CODE"; }
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
wait_meters 999 0 1 || fail "the game came back without its bet"
click_button 0
wait_meters 998 0 2 || fail "the game brought back does not take a click"
focus_other_program
click_button 0
wait_meters 997 0 3 || fail "the click after another program had the focus bet no coin"
