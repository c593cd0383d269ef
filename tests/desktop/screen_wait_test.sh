# screen_wait, which the other tests' waits stand on: it sees a picture that
# shows for a moment while it waits, rectangles on a scaled screen and
# several at once, and not a picture one pixel off or a screen that stays.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
convert -size 200x100 xc:red -depth 8 "rgb:$WORK/red.rgb"
convert -size 200x100 xc:red -fill 'rgb(255,0,1)' -draw 'point 150 50' -depth 8 "rgb:$WORK/off.rgb"
convert -size 100x50 xc:red -depth 8 "rgb:$WORK/quarter.rgb"
# show_red DELAY SECONDS: a red 400x200 window at (200, 200) from DELAY ms
# on, for SECONDS.
show_red() {
  timeout -k 1 20 wish >/dev/null 2>&1 <<TCL &
wm withdraw .
wm overrideredirect . 1
wm geometry . 400x200+200+200
. configure -background red
after $1 { wm deiconify . }
after $(($1 + $2 * 1000)) exit
TCL
  STARTED+=($!)
}
root=$(mktemp -p "$WORK" root.XXXX)
import -window root -depth 8 "rgb:$root"
"$SCREEN_WAIT" 1 1 shows 0 0 800 600 "$root" || fail "the screen as it is was not seen"
code=0
"$SCREEN_WAIT" 1 1 differs 0 0 800 600 "$root" || code=$?
[ "$code" = 1 ] || fail "a screen that stays was seen to change ($code)"

show_red 1500 1
"$SCREEN_WAIT" 1 10 shows 250 250 200 100 "$WORK/red.rgb" || fail "a picture shown for 1 s was missed"
"$SCREEN_WAIT" 1 10 differs 250 250 200 100 "$WORK/red.rgb" || fail "the picture's going was missed"

show_red 0 10
"$SCREEN_WAIT" 1 10 shows 250 250 200 100 "$WORK/red.rgb" || fail "the red window did not show"
code=0
"$SCREEN_WAIT" 1 1 shows 250 250 200 100 "$WORK/off.rgb" || code=$?
[ "$code" = 1 ] || fail "a picture one pixel off was seen ($code)"
# At scale 2 a logical pixel is 2 x 2 of the screen's.
"$SCREEN_WAIT" 2 1 shows 125 125 100 50 "$WORK/quarter.rgb" 150 100 100 50 "$WORK/quarter.rgb" ||
  fail "two rectangles at scale 2 were not seen"
code=0
"$SCREEN_WAIT" 2 1 shows 125 125 100 50 "$WORK/quarter.rgb" 0 0 100 50 "$WORK/quarter.rgb" ||
  code=$?
[ "$code" = 1 ] || fail "two rectangles were seen where one does not show ($code)"
code=0
"$SCREEN_WAIT" 1 1 shows 250 250 200 99 "$WORK/red.rgb" 2>/dev/null || code=$?
[ "$code" = 2 ] || fail "a picture of the wrong size was taken ($code)"
