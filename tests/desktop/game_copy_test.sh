# A second start brings the running game forward over another window and
# ends at once with exit code 0, opening no window of its own.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game first 40
timeout -k 1 30 xmessage -geometry 1024x768+0+0 cover >/dev/null 2>&1 &
STARTED+=($!)
for _ in $(seq 30); do screen; table_is_new_game || break; sleep 0.1; done
! table_is_new_game || fail "the cover does not cover"
windows=$(xwininfo -root -children | grep -c '1024x768+0+0')
start second 10
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
wait_new_game_table 5
[ "$(xwininfo -root -children | grep -c '1024x768+0+0')" = "$windows" ] ||
  fail "the second start left a window"
