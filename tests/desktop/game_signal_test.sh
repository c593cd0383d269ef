# SIGTERM at the table ends the game with exit code 0; with no display the
# game says so on standard error and exits 1.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 800 600
use_desktop 800 600 1
start_game game 40
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game with $CODE"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout -k 2 20 "$PROGRAM" >"$WORK/none.out" 2>"$WORK/none.err" ||
  code=$?
[ "$code" = 1 ] || fail "without a display the game ended with $code"
grep -q "no display found" "$WORK/none.err" || fail "without a display nothing was said"
