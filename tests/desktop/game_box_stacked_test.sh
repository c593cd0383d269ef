# Without a window manager, another program's window stacked over the game
# does not hide the game's boxes: the quit question that Escape opens comes
# up above it, and No leaves the game on top.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 55
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
timeout -k 1 30 xmessage -geometry 1024x768+0+0 cover >/dev/null 2>&1 &
STARTED+=($!)
wait_table_hidden || fail "the cover does not cover"
cp "$WORK/screen.bmp" "$WORK/covered.bmp"
xdotool windowfocus "$GAME_WINDOW"
sleep 0.3
xdotool key Escape
wait_screen_differs "$WORK/covered.bmp" 5 || fail "the quit question opened under the cover"
xdotool key n
wait_new_game_table 5
