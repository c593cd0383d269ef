# Two monitors side by side, the left one first; while a bet stands, the
# primary changes: first the right one, smaller, becomes the primary, then
# the primary moves to the left edge. Each time the game covers the primary
# monitor alone, its table with the bet centred there. Monitors made by
# `xrandr --setmonitor` change with no word from the server, which tells
# of the output's primary flag: that is turned on and off after each change
# as a desktop's change of monitors tells of itself.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1824 768
xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor right 800/211x600/158+1024+0 none >/dev/null
# Sourced with BARE=1 by the test without a window manager.
[ "${BARE:-0}" = 1 ] || start_window_manager
use_desktop 1024 768 1
start_game game 50
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
click_button 0
wait_meters 999 0 1 || fail "a click on Bet One did not bet"

# covers_primary GEOMETRY LEFT: the window has that geometry and the table,
# its bet standing, is centred on the monitor whose left edge is LEFT.
game_geometry() {
  xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'
}
covers_primary() {
  local geometry=$1
  window_is() { [ "$(game_geometry)" = "$geometry" ]; }
  within 5 window_is || fail "the window is at $(game_geometry), not $geometry"
  ORIGIN_X=$((ORIGIN_X + $2))
  wait_meters 999 0 1 || fail "the bet does not show on the primary monitor at $geometry"
}

# set_monitors PRIMARY OTHER: the two monitors made again at those
# geometries, the first holding the output; then its primary flag is set
# (--primary or --noprimary), of which the server tells its clients.
set_monitors() {
  xrandr --delmonitor left >/dev/null
  xrandr --delmonitor right >/dev/null
  xrandr --setmonitor right "$1" screen >/dev/null
  xrandr --setmonitor left "$2" none >/dev/null
  xrandr --output screen "$3"
}

set_monitors 800/211x600/158+1024+0 1024/270x768/203+0+0 --primary
use_desktop 800 600 1
covers_primary 800x600+1024+0 1024

set_monitors 800/211x600/158+0+0 1024/270x768/203+800+0 --noprimary
use_desktop 800 600 1
covers_primary 800x600+0+0 0
