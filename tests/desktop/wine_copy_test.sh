# Under Wine a second start of the Windows build brings the running game
# forward over another window and ends at once with exit code 0, opening no
# window of its own.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game first 50
timeout -k 1 40 xmessage -geometry 1024x768+0+0 cover >/dev/null 2>&1 &
STARTED+=($!)
for _ in $(seq 30); do screen; table_is_new_game || break; sleep 0.1; done
! table_is_new_game || fail "the cover does not cover"
start second 20
wait_exit "$LAST"
[ "$CODE" = 0 ] || fail "the second start ended with $CODE"
wait_new_game_table 5
[ "$(xdotool search --name '^Tallowmere Poker v1.0$' | wc -l)" = 1 ] ||
  fail "the second start left a window"
quit_with_yes
