# On a screen of two monitors that share one output, the game covers the
# primary one only, as a fullscreen window of the window manager's, with
# its table centred there; the other monitor stays the desktop's.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 2048 768
xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null
xrandr --output screen --primary
start_window_manager
use_desktop 1024 768 1
start_game game 50
expect_game_window_at 1024x768+0+0
xprop -id "$GAME_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
  fail "the window is no fullscreen one: $(xprop -id "$GAME_WINDOW" _NET_WM_STATE)"
click_button 0
wait_meters 999 0 1 || fail "a click on Bet One did not bet"
echo "peak memory: $(awk '/VmHWM/ { print $2, $3 }' "/proc/$(child_of "$GAME")/status")"
import -window root "$WORK/monitors.png"
