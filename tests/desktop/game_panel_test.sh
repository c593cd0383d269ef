# Under a window manager with a panel along the bottom (a dock window of
# the test's own, kept above normal windows), the game is a fullscreen
# window over the whole monitor: the panel hides none of the table, and a
# click on the lowest row of each button plays.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 800 600
start_window_manager
timeout -k 1 50 wish >/dev/null 2>&1 <<'TCL' &
wm withdraw .
wm geometry . 800x30+0+570
wm attributes . -type dock
. configure -background red
wm deiconify .
TCL
STARTED+=($!)
within 5 pixel_is 400 590 255,0,0 || fail "the panel did not show"
use_desktop 800 600 1
start_game game 50
# lowest_row_click I: a click on the bottom row of the I-th button.
lowest_row_click() { click_table $((565 + 80 * $1 + 36)) 598; }
lowest_row_click 0
wait_meters 999 0 1 || fail "a click on the lowest row of Bet One bet nothing"
lowest_row_click 2
wait_dealt || fail "a click on the lowest row of Deal dealt nothing"
lowest_row_click 2
sleep 2.5
lowest_row_click 1
wait_meters 0 0 5 bet || fail "a click on the lowest row of Bet Max bet nothing"
