# Without a window manager nothing gives the game the keyboard focus back
# after another program took it: the game takes it itself when it is
# clicked or brought forward by a second start, so that the click plays and
# the keys reach it.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 55

# asks_and_stays: Escape shows the quit question and N takes it away again.
asks_and_stays() {
  screen
  cp "$WORK/screen.bmp" "$WORK/table.bmp"
  xdotool key Escape
  wait_screen_differs "$WORK/table.bmp" 5 || fail "Escape $1 reached nothing"
  xdotool key n
  wait_screen_same "$WORK/table.bmp" 5 || fail "N did not answer the question $1"
}

focus_other_program
click_button 0
wait_meters 999 0 1 || fail "the click on Bet One bet no coin"
asks_and_stays "after the click"

focus_other_program
screen
cp "$WORK/screen.bmp" "$WORK/before_menu.bmp"
click_table 300 200 3
wait_screen_differs "$WORK/before_menu.bmp" 5 || fail "the right click opened no menu"
sleep 0.5
screen
[ "$(compare -metric AE "$WORK/before_menu.bmp" "$WORK/screen.bmp" null: 2>&1)" != 0 ] ||
  fail "the menu closed as it opened"
xdotool key Escape
wait_screen_same "$WORK/before_menu.bmp" 5 || fail "Escape did not close the menu"

focus_other_program
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
asks_and_stays "after a second start"
