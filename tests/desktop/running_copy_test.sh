# A second start brings the first copy forward, also from minimised, and
# exits 0 without a window; a copy killed outright leaves no marker behind.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
start first 40
first=$LAST
wait_line first "^ready"
timeout -k 1 30 xmessage -geometry 800x600+0+0 cover >/dev/null 2>&1 &
STARTED+=($!)
expect_pixel 100 100 255,255,255
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second copy ended with $CODE"
grep -q "^second copy$" "$WORK/second.out" || fail "the second copy did not find the first"
[ "$(xwininfo -root -children | grep -c '"Desktop Probe"')" = 1 ] || fail "two windows"
expect_pixel 100 100 255,0,0
# xwininfo lists the topmost window first.
top=$(xwininfo -root -children | grep -E '"(Desktop Probe|xmessage)"' | head -n 1)
[[ $top == *"Desktop Probe"* ]] || fail "not on top: $top"
xdotool key m
wait_line first "^focus out$"
expect_pixel 100 100 0,128,128
start third 10
wait_exit "$LAST" && [ "$CODE" = 0 ] || fail "the third copy failed"
expect_pixel 100 100 255,0,0
kill -KILL "$(child_of "$first")"
wait_exit "$first"
start again 30
wait_line again "^ready"
