# The display shrinks mid-hand, 1024 x 768 to 800 x 600 to 640 x 480: the
# table follows in its current state, in the picture set of the new size.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
add_mode 800 600
add_mode 640 480
use_desktop 1024 768 1
start_game game 50
deal_one_coin_hand
for size in 800x600 640x480; do
  xrandr -s "$size"
  use_desktop "${size%x*}" "${size#*x}" 1
  wait_cards shows "${dealt[*]}" || fail "at $size the hand shows $(cards), not ${dealt[*]}"
  meters_show 999 0 1 "bankroll bet" || fail "at $size the meters are wrong"
done
