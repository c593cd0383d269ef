# Another program activated while the cards are dealt, after a second click
# on Deal, and the game activated again: the game still takes right clicks,
# Escape and left clicks.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_window_manager
start_game game 50
GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
[ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
focus_other_program
xdotool windowactivate "$GAME_WINDOW"
sleep 0.5
bet_one_and_deal
sleep 0.3
click_button 2
sleep 0.2
xdotool windowactivate "$OTHER"
sleep 1.5
xdotool windowactivate "$GAME_WINDOW"
wait_dealt || fail "the cards did not all show: ${dealt[*]}"
wait_settled || fail "the table did not come to rest"
cp "$WORK/screen.bmp" "$WORK/back.bmp"
click_table 300 200 3
wait_screen_differs "$WORK/back.bmp" 3 || fail "a right click opened no menu"
xdotool key Escape
wait_screen_same "$WORK/back.bmp" 3 || fail "Escape did not close the menu"
# The second click on Deal drew the hand: Bet One bets for the next.
click_button 0
wait_screen_differs "$WORK/back.bmp" 3 || fail "a left click on Bet One changed nothing"
