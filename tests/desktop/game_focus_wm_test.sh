# Under a window manager (openbox), after another program had the keyboard
# focus, the click that brings the game forward also plays: the first left
# click on Bet One bets, and the first right click opens the menu, which
# stays open and takes Escape.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_window_manager
start_game game 55
click_button 0
meters_show 999 0 1 "bankroll bet" || wait_meters 999 0 1 || fail "the first click bet no coin"
focus_other_program
click_button 0
wait_meters 998 0 2 || fail "the click after the focus change bet no coin"
# The game on top: what the screen shows again once the menu has gone.
cp "$WORK/screen.bmp" "$WORK/before_menu.bmp"
focus_other_program
click_table 300 200 3
wait_screen_differs "$WORK/before_menu.bmp" 5 || fail "the first right click opened no menu"
sleep 0.5
screen
[ "$(compare -metric AE "$WORK/before_menu.bmp" "$WORK/screen.bmp" null: 2>&1)" != 0 ] ||
  fail "the menu closed as it opened"
xdotool key Escape
wait_screen_same "$WORK/before_menu.bmp" 5 || fail "Escape did not close the menu"
