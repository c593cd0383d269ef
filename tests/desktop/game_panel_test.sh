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
play_lowest_rows
