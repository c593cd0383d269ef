# The Windows build under Wine plays a hand by clicks: the splash and the new
# game's table are pixel for pixel what the headless backend draws; Bet Max
# bets five coins and deals; a click turns a hold over and back; the draw
# keeps the held cards and the meters show what the hand pays; the sounds
# reach the audio device; Escape answered Yes ends the game with exit code 0.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 50
# The new game's sound has played through PlaySound meanwhile.
[ "$(loud_samples)" -gt 100 ] || fail "the new game's sound did not reach the audio device"
click_button 1
wait_dealt 5
# Auto Hold marks its cards once the deal is done.
sleep 0.5
screen
read -r -a dealt < <(cards)
[ "$(printf '%s\n' "${dealt[@]}" | sort -u | wc -l)" = 5 ] || fail "a card twice: ${dealt[*]}"
wait_meters 995 0 5 "bankroll bet" || fail "Bet Max: the meters do not show 995 and 5"
turn_hold_over_and_back 0
held=()
for p in 0 1 2 3 4; do hold_shows "$p" held && held+=("$p"); done
click_button 2
wait_dealt 5
read -r -a drawn < <(cards)
for p in "${held[@]}"; do
  [ "${drawn[p]}" = "${dealt[p]}" ] || fail "held place $p changed: ${dealt[*]} -> ${drawn[*]}"
done
payout=$("$PICTURES_TOOL" payout 5 "${drawn[@]}")
echo "dealt ${dealt[*]}, held ${held[*]:-none}, drawn ${drawn[*]}, pays $payout"
wait_meters $((995 + payout)) "$payout" 0 || fail "after the draw the meters do not show $payout paid"
quit_with_yes
