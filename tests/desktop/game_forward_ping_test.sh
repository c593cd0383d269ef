# While a second start brings the game forward from another desktop, the
# game minimised there, the game goes on answering the window manager's
# pings: each within 2 s, before, during and after the bring-forward.
source "$(dirname "$0")/game_lib.sh"
start_game_on_two_desktops
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
"$WM_PING" "$GAME_WINDOW" 1 2 >"$WORK/ping-before.out" || fail "the game did not answer a ping"
xdotool windowminimize "$GAME_WINDOW"
sleep 0.3
wmctrl -s 1
"$WM_PING" "$GAME_WINDOW" 8 2 >"$WORK/ping.out" 2>"$WORK/ping.err" &
PINGER=$!
STARTED+=($PINGER)
sleep 1
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
wait_exit "$PINGER"
[ "$CODE" = 0 ] || fail "the game stopped answering pings while brought forward"
cat "$WORK/ping.out"
wait_new_game_table 5
