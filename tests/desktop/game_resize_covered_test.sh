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
for _ in $(seq 30); do screen; [ "$(cards)" = "${dealt[*]}" ] || break; sleep 0.1; done
[ "$(cards)" != "${dealt[*]}" ] || fail "the cover does not cover"
xrandr -s 800x600
game_size() { xwininfo -name "Tallowmere Poker v1.0" | awk '/-geometry/ { print $2 }'; }
for _ in $(seq 40); do [[ "$(game_size)" == 800x600* ]] && break; sleep 0.1; done
[[ "$(game_size)" == 800x600* ]] || fail "covered, the game did not follow the display: $(game_size)"
kill "$COVER"
use_desktop 800 600 1
for _ in $(seq 40); do screen; [ "$(cards)" = "${dealt[*]}" ] && break; sleep 0.1; done
[ "$(cards)" = "${dealt[*]}" ] || fail "at 800x600 the hand shows $(cards), not ${dealt[*]}"
