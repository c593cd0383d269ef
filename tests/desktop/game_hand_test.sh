# A hand played by clicks: three coins bet, the deal shows the cards one by
# one, a hold toggles on and off, the draw keeps the held cards, and the
# meters show what that hand pays; the sounds reach the audio device.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 50
for _ in 1 2 3; do click_button 0; sleep 0.3; done
screen
meters_show 997 0 3 || fail "three coins bet: the meters are wrong"
# The screen's changes during the deal, recorded from before the click (a
# click slow to return under load misses none of the deal) and looked at
# afterwards. A card stays 0.2 s as it is: one recording process sees each
# step, where starting a screenshot program can take longer than that. It
# grabs the row of the five cards alone, which is quick.
read -r left top _ height < <(head -n 1 "$PICS/faces_$SET.txt")
read -r x _ w _ < <(sed -n 5p "$PICS/faces_$SET.txt")
row_width=$((x + w - left))
"$SCREEN_RECORD" 8 $((ORIGIN_X + left)) $((ORIGIN_Y + top)) "$row_width" "$height" "$WORK/deal" \
  >"$WORK/recorder.out" 2>"$WORK/recorder.err" &
RECORDER=$!
STARTED+=($RECORDER)
wait_line recorder "^ready"
click_button 2
wait "$RECORDER" || fail "the recording failed"
seen=""
for frame in "$WORK"/deal_*.rgb; do
  faces=0
  for c in $(ORIGIN_X=$((-left)) ORIGIN_Y=$((-top)) cards -size "${row_width}x$height" -depth 8 \
    "rgb:$frame"); do [ "$c" -ge 0 ] && faces=$((faces + 1)); done
  seen+="$faces "
done
echo "faces during the deal: $seen"
# All five turn to the back first (the screens from before the click show
# the new game's hand); then the faces come one after another.
after=$(sed -E 's/^([1-5] )*0 //' <<<"$seen")
[ "$after" != "$seen" ] || fail "the cards never all showed their backs: $seen"
sorted=$(tr ' ' '\n' <<<"$after" | grep . | sort -n | tr '\n' ' ')
[ "$sorted" = "$after" ] || fail "the faces did not come one after another: $seen"
steps=$(tr ' ' '\n' <<<"$after" | grep -E '^[1-4]$' | sort -u | wc -l)
[ "$steps" -ge 2 ] || fail "the cards did not show one by one: $seen"
sleep 0.5
screen
read -r -a dealt < <(cards)
for c in "${dealt[@]}"; do [ "$c" -ge 0 ] || fail "dealt: ${dealt[*]}"; done
[ "$(printf '%s\n' "${dealt[@]}" | sort -u | wc -l)" = 5 ] || fail "a card twice: ${dealt[*]}"
meters_show 997 0 3 "bankroll bet" || fail "after the deal: the meters are wrong"
turn_hold_over_and_back 0
held=()
for p in 0 1 2 3 4; do hold_shows "$p" held && held+=("$p"); done
click_button 2
sleep 2.5
screen
read -r -a drawn < <(cards)
for p in "${held[@]}"; do
  [ "${drawn[p]}" = "${dealt[p]}" ] || fail "held place $p changed: ${dealt[*]} -> ${drawn[*]}"
done
payout=$("$PICTURES_TOOL" payout 3 "${drawn[@]}")
echo "dealt ${dealt[*]}, held ${held[*]:-none}, drawn ${drawn[*]}, pays $payout"
meters_show $((997 + payout)) "$payout" 0 || fail "after the draw the meters do not show $payout paid"
[ "$(loud_samples)" -gt 100 ] || fail "no sound reached the audio device"
