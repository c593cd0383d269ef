# Sourced by the end-to-end tests of the game itself ($1, the program; $2,
# e2e_pictures, which draws the pictures the screen is compared with on the
# headless backend). Positions are in table coordinates of the picture set
# in use (W 640 or 800), the table centred on the logical desktop.
source "$(dirname "${BASH_SOURCE[0]}")/desktop_lib.sh"
PICTURES_TOOL=$2
PICS="$WORK/pictures"
mkdir -p "$PICS"
"$PICTURES_TOOL" "$PICS" || fail "cannot draw the pictures to compare with"
SCALE=1
SET=800
ORIGIN_X=0
ORIGIN_Y=0
DESK_W=800
DESK_H=600

# use_desktop WIDTH HEIGHT SCALE: where the table lies on a logical desktop.
use_desktop() {
  local w=$(($1 / $3)) h=$(($2 / $3))
  SCALE=$3
  DESK_W=$w
  DESK_H=$h
  if [ "$w" -ge 800 ] && [ "$h" -ge 600 ]; then SET=800; else SET=640; fi
  ORIGIN_X=$(((w - SET) / 2))
  ORIGIN_Y=$(((h - SET * 3 / 4) / 2))
}

# The screen at logical resolution, in $WORK/screen.bmp.
screen() {
  shoot
  if [ "$SCALE" = 1 ]; then
    cp "$WORK/shot.bmp" "$WORK/screen.bmp"
  else
    convert "$WORK/shot.bmp" -sample "$((100 / SCALE))%" "$WORK/screen.bmp"
  fi
}

# crop_rgb X Y W H OUT: raw RGB of a table rectangle of the last screen.
crop_rgb() {
  convert "$WORK/screen.bmp" -crop "${3}x${4}+$((ORIGIN_X + $1))+$((ORIGIN_Y + $2))" +repage \
    -depth 8 "rgb:$5"
}

# table_is_new_game: 0 when the whole table on screen is the new game's.
table_is_new_game() {
  convert "$WORK/screen.bmp" -crop "${SET}x$((SET * 3 / 4))+$ORIGIN_X+$ORIGIN_Y" +repage \
    "$WORK/table.png"
  [ "$(compare -metric AE "$WORK/table.png" "$PICS/table_$SET.png" null: 2>&1)" = 0 ]
}

# as_rgb PICTURE: the picture's raw RGB file, for screen_wait; made once for
# the pictures drawn at the start, which do not change.
as_rgb() {
  [[ "$1" == "$PICS"/* && -e "$1.rgb" ]] || convert "$1" -depth 8 "rgb:$1.rgb"
  echo "$1.rgb"
}

# watch_screen SECONDS shows|differs X Y W H PICTURE.rgb ...: screen_wait
# on rectangles of the logical desktop; the screen then in screen.bmp.
watch_screen() {
  "$SCREEN_WAIT" "$SCALE" "$@" || return 1
  screen
}

# wait_new_game_table [SECONDS]: until the new game's table is on screen.
wait_new_game_table() {
  watch_screen "${1:-10}" shows "$ORIGIN_X" "$ORIGIN_Y" "$SET" $((SET * 3 / 4)) \
    "$(as_rgb "$PICS/table_$SET.png")" || fail "the new game's table did not show"
}

# click_table X Y [BUTTON]: a click at table coordinates.
click_table() {
  xdotool mousemove $(((ORIGIN_X + $1) * SCALE + SCALE / 2)) \
    $(((ORIGIN_Y + $2) * SCALE + SCALE / 2)) click "${3:-1}"
}

# click_button I: a click on the I-th button from the left (0, Bet One;
# 1, Bet Max; 2, Deal and Draw).
click_button() {
  local x y
  read -r x y < <(button_xy "$1")
  click_table "$x" "$y"
}

# bet_one_and_deal: one coin bet and the cards dealt.
bet_one_and_deal() {
  click_button 0
  sleep 0.3
  click_button 2
}

# deal_one_coin_hand: one coin bet and the hand dealt, its five cards read
# into the array dealt.
deal_one_coin_hand() {
  bet_one_and_deal
  wait_dealt || fail "dealt: ${dealt[*]}"
}

# wait_dealt: after the 2.5 s a deal takes, until all five places show a
# face (a deal from a table of backs is then over), for at most 5 s more;
# the codes in the array dealt. 1 when some place never does.
wait_dealt() {
  sleep 2.5
  within 5 five_faces_show
}
five_faces_show() {
  screen
  read -r -a dealt < <(cards)
  local c
  for c in "${dealt[@]}"; do [ "$c" -ge 0 ] || return 1; done
}

# The buttons and a card's middle, table coordinates.
button_xy() {
  local i=$1
  if [ "$SET" = 800 ]; then
    echo $((565 + 80 * i + 35)) 559
  else
    echo $((451 + 64 * i + 28)) 447
  fi
}
card_xy() {
  read -r x y w h < <(sed -n "$(($1 + 1))p" "$PICS/faces_$SET.txt")
  echo $((x + w / 2)) $((y + h / 2))
}

# cards [IMAGE...]: the codes of the five cards on the last screen (or in
# the image that convert reads from those arguments), -1 for a place that
# shows no face (the back, or nothing yet).
declare -A FACE_OF=()
load_faces() {
  local sum file
  while read -r sum file; do
    file=${file##*_}
    FACE_OF["$SET:$sum"]=${file%.rgb}
  done < <(sha1sum "$PICS"/face_"$SET"_*.rgb)
  FACE_OF["$SET:loaded"]=1
}
cards() {
  [ -n "${FACE_OF["$SET:loaded"]:-}" ] || load_faces
  local place x y w h sum file out="" crops=()
  for place in 0 1 2 3 4; do
    read -r x y w h < <(sed -n "$((place + 1))p" "$PICS/faces_$SET.txt")
    crops+=("(" +clone -crop "${w}x${h}+$((ORIGIN_X + x))+$((ORIGIN_Y + y))" +repage -depth 8
      -write "rgb:$WORK/place_$place.rgb" +delete ")")
  done
  local source=("$@")
  [ $# -gt 0 ] || source=("$WORK/screen.bmp")
  convert "${source[@]}" "${crops[@]}" null:
  while read -r sum file; do
    out+="${FACE_OF["$SET:$sum"]:--1} "
  done < <(sha1sum "$WORK"/place_{0,1,2,3,4}.rgb)
  echo "${out% }"
}

# wait_cards shows|differs CODES [SECONDS]: until the five places show the
# cards (or no longer all do), for at most SECONDS (default 4); 1 when not.
wait_cards() {
  local place x y w h codes=($2) areas=()
  for place in 0 1 2 3 4; do
    read -r x y w h < <(sed -n "$((place + 1))p" "$PICS/faces_$SET.txt")
    areas+=($((ORIGIN_X + x)) $((ORIGIN_Y + y)) "$w" "$h" "$PICS/face_${SET}_${codes[place]}.rgb")
  done
  watch_screen "${3:-4}" "$1" "${areas[@]}"
}

# hold_shows PLACE held|unheld: 0 when the hold marker's area is that.
hold_shows() {
  local x y w h
  read -r x y w h < <(sed -n "$(($1 + 1))p" "$PICS/holds_$SET.txt")
  crop_rgb "$x" "$y" "$w" "$h" "$WORK/hold.rgb"
  cmp -s "$WORK/hold.rgb" "$PICS/${2}_${SET}_$1.rgb"
}

# wait_hold_shows PLACE held|unheld: until the hold marker shows that, for
# at most 2 s; 1 when it never does.
wait_hold_shows() {
  local x y w h
  read -r x y w h < <(sed -n "$(($1 + 1))p" "$PICS/holds_$SET.txt")
  watch_screen 2 shows $((ORIGIN_X + x)) $((ORIGIN_Y + y)) "$w" "$h" "$PICS/${2}_${SET}_$1.rgb"
}

# turn_hold_over_and_back PLACE: a click on the card turns its hold marker
# over (Auto Hold may have held it), another one back.
turn_hold_over_and_back() {
  local was other x y
  if hold_shows "$1" held; then was=held other=unheld; else was=unheld other=held; fi
  read -r x y < <(card_xy "$1")
  click_table "$x" "$y"
  wait_hold_shows "$1" "$other" || fail "a click on card $1 did not turn its hold $other"
  click_table "$x" "$y"
  wait_hold_shows "$1" "$was" || fail "a second click did not turn the hold of card $1 back"
}

# meters_show BANKROLL PAID BET [NAMES]: 0 when the named meters (default all
# three) show those numbers.
meters_show() {
  "$PICTURES_TOOL" "$PICS" meters "$SET" "$1" "$2" "$3" || fail "cannot draw the meters"
  local name x y w h
  while read -r name x y w h; do
    [[ " ${4:-bankroll paid bet} " == *" $name "* ]] || continue
    crop_rgb "$x" "$y" "$w" "$h" "$WORK/meter.rgb"
    cmp -s "$WORK/meter.rgb" "$PICS/meter_${SET}_$name.rgb" || return 1
  done <"$PICS/meters_$SET.txt"
}

# loud_samples: how many samples of the sound so far are loud.
loud_samples() {
  [ -f "$SDL_DISKAUDIOFILE" ] || { echo 0; return; }
  od -An -v -td2 -w2 "$SDL_DISKAUDIOFILE" | awk '$1 > 2000 || $1 < -2000' | wc -l
}

# start_game NAME SECONDS [ARGS...]: the game started, its splash clicked
# away and the new game's table waited for.
start_game() {
  start "$@"
  GAME=$LAST
  wait_splash
  xdotool mousemove $((DESK_W * SCALE / 2)) $((DESK_H * SCALE / 2)) click 1
  wait_new_game_table 10
}

# expect_game_window_at GEOMETRY: the game's window, found by its title (in
# GAME_WINDOW), lies at GEOMETRY (WxH+X+Y).
expect_game_window_at() {
  GAME_WINDOW=$(xdotool search --name '^Tallowmere Poker' | head -n 1)
  [ -n "$GAME_WINDOW" ] || fail "the game's window has no title"
  local geometry
  geometry=$(xwininfo -id "$GAME_WINDOW" | awk '/-geometry/ { print $2 }')
  [ "$geometry" = "$1" ] || fail "the game's window is at $geometry"
}

# play_lowest_rows: on a new game's 800 x 600 table, a click on the lowest
# row of each button plays: Bet One bets, Deal deals and draws, Bet Max bets.
play_lowest_rows() {
  lowest_row_click 0
  wait_meters 999 0 1 || fail "a click on the lowest row of Bet One bet nothing"
  lowest_row_click 2
  wait_dealt || fail "a click on the lowest row of Deal dealt nothing"
  lowest_row_click 2
  sleep 2.5
  lowest_row_click 1
  wait_meters 0 0 5 bet || fail "a click on the lowest row of Bet Max bet nothing"
}
# lowest_row_click I: a click on the bottom row of the I-th button.
lowest_row_click() { click_table $((565 + 80 * $1 + 36)) 598; }

# wait_table_hidden: until the new game's table is no longer whole on the
# screen (a menu, a box or another window over it), for at most 3 s; 1
# when it stays.
wait_table_hidden() {
  watch_screen 3 differs "$ORIGIN_X" "$ORIGIN_Y" "$SET" $((SET * 3 / 4)) \
    "$(as_rgb "$PICS/table_$SET.png")"
}

# start_game_on_two_desktops: the game started on the first of two
# desktops of openbox, on a 1024 x 768 screen.
start_game_on_two_desktops() {
  start_xvfb 1024 768
  use_desktop 1024 768 1
  start_window_manager
  wmctrl -n 2
  start_game game 50
}

# wait_splash: until the splash picture shows, centred on the desktop. It
# shows for 5 s, which a loaded machine's start of the game can take first.
wait_splash() {
  "$SCREEN_WAIT" "$SCALE" 20 shows $(((DESK_W - 624) / 2)) $(((DESK_H - 354) / 2)) 624 354 \
    "$(as_rgb "$PICS/splash.png")" || fail "the splash did not show"
}

# wait_meters BANKROLL PAID BET [NAMES]: until the meters show those
# numbers, all in one look, for at most 5 s; 1 when they never do.
wait_meters() {
  "$PICTURES_TOOL" "$PICS" meters "$SET" "$1" "$2" "$3" || fail "cannot draw the meters"
  local name x y w h areas=()
  while read -r name x y w h; do
    [[ " ${4:-bankroll paid bet} " == *" $name "* ]] || continue
    areas+=($((ORIGIN_X + x)) $((ORIGIN_Y + y)) "$w" "$h" "$PICS/meter_${SET}_$name.rgb")
  done <"$PICS/meters_$SET.txt"
  watch_screen 5 shows "${areas[@]}"
}

# wait_screen_differs PICTURE SECONDS: 0 once the screen differs from the
# picture (of the logical desktop).
wait_screen_differs() {
  watch_screen "$2" differs 0 0 "$DESK_W" "$DESK_H" "$(as_rgb "$1")"
}

# wait_settled: until the screen stays the same for a second, for at most
# 10 s; that screen then in screen.bmp. 1 when it keeps changing.
wait_settled() { within 10 stays_a_second; }
stays_a_second() {
  local code=0
  screen
  cp "$WORK/screen.bmp" "$WORK/settled.bmp"
  "$SCREEN_WAIT" "$SCALE" 1 differs 0 0 "$DESK_W" "$DESK_H" "$(as_rgb "$WORK/settled.bmp")" ||
    code=$?
  [ "$code" = 1 ]
}

# wait_screen_same PICTURE SECONDS: 0 once the screen is that picture again.
wait_screen_same() {
  watch_screen "$2" shows 0 0 "$DESK_W" "$DESK_H" "$(as_rgb "$1")"
}
