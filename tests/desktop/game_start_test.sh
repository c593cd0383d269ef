# The game's start-up on a real X server: the splash, then at a click the
# new game's table, both exactly the pictures the project draws; around the
# table the window is black.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 40
[ "$(pixel 5 5)" = 0,0,0 ] || fail "around the table: $(pixel 5 5)"
geometry=$(xwininfo -root -children | grep -c '1024x768+0+0') || true
[ "$geometry" -ge 1 ] || fail "no window over the whole display"
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game with $CODE"
