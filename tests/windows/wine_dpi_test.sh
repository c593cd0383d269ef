# The Windows build under Wine on a 1920 x 1080 monitor at 150 % (LogPixels
# 144 in the prefix): the game sees a 1280 x 720 desktop and the table is
# drawn 1.5 times as large (1200 x 900 monitor pixels, smoothed) in the
# middle, and a click on a card at that size reaches the card.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1920 1080
use_desktop 1280 720 1
desktop_key='HKCU\Control Panel\Desktop'
set_dpi() {
  /usr/lib/wine/wine64 reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
# The prefix is shared: its scale goes back, however the test ends.
trap 'set_dpi 96; end_all' EXIT
trap 'exit 143' TERM INT
set_dpi 144
start game 50
GAME=$LAST
# physical X Y: a table coordinate on the monitor, at 1.5 times.
physical() { echo $(((ORIGIN_X + $1) * 3 / 2 + 1)) $(((ORIGIN_Y + $2) * 3 / 2 + 1)); }
# table_at_150: the monitor's 1200 x 900 at the table's place, brought back
# to 800 x 600, is the new game's table but for the smoothing.
table_at_150() {
  shoot
  convert "$WORK/shot.bmp" -crop 1200x900+360+90 +repage -resize 800x600! "$WORK/table150.png"
  local error
  error=$(compare -metric RMSE "$WORK/table150.png" "$PICS/table_800.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
  awk -v e="$error" 'BEGIN { exit !(e < 0.04) }'
}
# Clicks end the splash; the table shows within 20 s.
shown=0
for ((until = SECONDS + 20; SECONDS < until; )); do
  xdotool mousemove 960 540 click 1
  sleep 0.2
  table_at_150 && shown=1 && break
done
[ "$shown" = 1 ] || fail "no new game's table 1.5 times as large in the middle"
# Black around it: the table is 1200 x 900 and no larger.
for xy in "358 540" "1562 540" "960 88" "960 992"; do
  expect_pixel $xy 0,0,0 1
done

# A click on the third card's place at 1.5 times turns its hold over, and
# no other card's.
read -r bx by < <(button_xy 0)
xdotool mousemove $(physical "$bx" "$by") click 1
sleep 0.3
read -r bx by < <(button_xy 2)
xdotool mousemove $(physical "$bx" "$by") click 1
sleep 2.5
holds() {
  shoot
  local place x y w h out=""
  for place in 0 1 2 3 4; do
    read -r x y w h < <(sed -n "$((place + 1))p" "$PICS/holds_$SET.txt")
    out+="$(convert "$WORK/shot.bmp" -crop "$((w * 3 / 2))x$((h * 3 / 2))+$(((ORIGIN_X + x) * 3 / 2))+$(((ORIGIN_Y + y) * 3 / 2))" \
      +repage -depth 8 rgb:- | sha1sum | cut -c1-8) "
  done
  echo "$out"
}
before=$(holds)
read -r cx cy < <(card_xy 2)
xdotool mousemove $(physical "$cx" "$cy") click 1
sleep 1
after=$(holds)
changed=""
for place in 0 1 2 3 4; do
  [ "$(cut -d' ' -f$((place + 1)) <<<"$before")" != "$(cut -d' ' -f$((place + 1)) <<<"$after")" ] &&
    changed+="$place"
done
[ "$changed" = 2 ] || fail "the click on the third card changed the holds of places '$changed'"
quit_with_yes
