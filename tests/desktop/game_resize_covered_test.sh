# The display shrinks while another window covers the game: the game hears
# of it from the X server at once (its window takes the new size while
# still covered, with no focus change and nothing exposed), and shows its
# hand on the new size once uncovered.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
add_mode 800 600
use_desktop 1024 768 1
start_game game 50
deal_one_coin_hand
timeout -k 1 40 xmessage -geometry 1024x768+0+0 cover >/dev/null 2>&1 &
COVER=$!
STARTED+=($COVER)
wait_cards differs "${dealt[*]}" 3 || fail "the cover does not cover"
xrandr -s 800x600
game_size() { xwininfo -name "Tallowmere Poker v1.0" | awk '/-geometry/ { print $2 }'; }
game_follows() { [[ "$(game_size)" == 800x600* ]]; }
within 4 game_follows || fail "covered, the game did not follow the display: $(game_size)"
kill "$COVER"
use_desktop 800 600 1
wait_cards shows "${dealt[*]}" || fail "at 800x600 the hand shows $(cards), not ${dealt[*]}"
