# A second start brings the running game forward over another window and
# ends at once with exit code 0, opening no window of its own; an open
# question stays on top.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game first 55
timeout -k 1 30 xmessage -geometry 1024x768+0+0 cover >/dev/null 2>&1 &
STARTED+=($!)
wait_table_hidden || fail "the cover does not cover"
windows=$(xwininfo -root -children | grep -c '1024x768+0+0')
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
wait_new_game_table 5
[ "$(xwininfo -root -children | grep -c '1024x768+0+0')" = "$windows" ] ||
  fail "the second start left a window"
# With the quit question open, a second start leaves the question on top
# with the keys.
xdotool key Escape
sleep 0.5
screen
cp "$WORK/screen.bmp" "$WORK/asked.bmp"
start third 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the third start ended with $CODE"
sleep 0.5
screen
[ "$(compare -metric AE "$WORK/asked.bmp" "$WORK/screen.bmp" null: 2>&1)" = 0 ] ||
  fail "a second start moved the question"
xdotool key y
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "Yes to the question ended the game with $CODE"
