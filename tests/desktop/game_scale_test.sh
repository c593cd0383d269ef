# On a 1920 x 1200 display the game sees a 960 x 600 desktop at scale 2: the
# table shows doubled, and a click on the third card's doubled picture
# reaches that card.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1920 1200
use_desktop 1920 1200 2
start_game game 50
read -r bx by < <(button_xy 0)
click_table "$bx" "$by"
sleep 0.3
read -r dx dy < <(button_xy 2)
click_table "$dx" "$dy"
sleep 2.5
screen
if hold_shows 2 held; then want=unheld; else want=held; fi
read -r cx cy < <(card_xy 2)
click_table "$cx" "$cy"
for _ in $(seq 20); do screen; hold_shows 2 "$want" && break; sleep 0.1; done
hold_shows 2 "$want" || fail "the click did not reach the third card"
