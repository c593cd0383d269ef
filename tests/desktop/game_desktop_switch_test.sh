# Under a window manager with two desktops, a second start from the other
# desktop brings the game to the player, whether it was minimised or not,
# and the game goes on answering: it bets at a click, and SIGTERM ends it
# at once.
source "$(dirname "$0")/game_lib.sh"
start_game_on_two_desktops
click_button 0
wait_meters 999 0 1 || fail "the first click bet no coin"
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"

# to_other_desktop: the player on the second desktop, the game not shown.
to_other_desktop() {
  wmctrl -s 1
  within 3 game_not_shown || fail "the second desktop still shows the game"
}

game_not_shown() { screen; ! table_is_new_game && ! meters_show 999 0 1; }

# second_start_brings_game WHAT: a second start ends with 0 and the table
# is shown again, the bet still on it.
second_start_brings_game() {
  start second 10
  wait_exit "$LAST"
  [ "$CODE" = 0 ] || fail "$1: the second start ended with $CODE"
  wait_meters 999 0 1 || fail "$1: the second start did not bring the game to the player"
}

to_other_desktop
second_start_brings_game "from the other desktop"
xdotool windowminimize "$GAME_WINDOW"
sleep 0.3
to_other_desktop
second_start_brings_game "minimised, from the other desktop"
click_button 0
wait_meters 998 0 2 || fail "the game brought back does not take a click"
to_other_desktop
start second 10
wait_exit "$LAST"
kill -TERM "$(child_of "$GAME")"
game_ended() { ! kill -0 "$GAME" 2>/dev/null; }
within 5 game_ended || fail "SIGTERM did not end the game within 5 s"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game with $CODE"
