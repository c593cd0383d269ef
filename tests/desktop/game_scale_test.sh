# On a 1920 x 1200 display the game sees a 960 x 600 desktop at scale 2: the
# table shows doubled, and a click on the third card's doubled picture
# reaches that card.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1920 1200
use_desktop 1920 1200 2
start_game game 50
bet_one_and_deal
sleep 2.5
screen
if hold_shows 2 held; then want=unheld; else want=held; fi
read -r cx cy < <(card_xy 2)
click_table "$cx" "$cy"
wait_hold_shows 2 "$want" || fail "the click did not reach the third card"
