# SIGTERM at the table, in the middle of a deal and while the quit question
# is open ends the game with exit code 0 and leaves the preferences file
# whole; with no audio device the game plays silently; with no display the
# game says so on standard error and exits 1.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 800 600
use_desktop 800 600 1
start_game game 40
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game with $CODE"

PREFS="$XDG_CONFIG_HOME/tallowmere-poker/dmrpfs.pfs"
prefs_whole() {
  [ "$(od -An -tx1 "$PREFS" | tr -d ' \n')" = 0100000001000000 ] ||
    fail "$1: the preferences file is $(od -An -tx1 "$PREFS")"
}
prefs_whole "at the table"

# The deal waits 200 ms a card: the signal lands among the waits.
start_game deal 40
bet_one_and_deal
sleep 0.5
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM during a deal ended the game with $CODE"
prefs_whole "during a deal"

# With no audio device the game is silent and a deal still turns all five.
SDL_AUDIODRIVER=none-such start_game silent 40
bet_one_and_deal
wait_dealt || fail "with no audio device the deal showed ${dealt[*]}"
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "with no audio device the game ended with $CODE"

start_game box 40
xdotool key Escape
sleep 0.5
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM during the quit question ended the game with $CODE"
prefs_whole "during a box"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout -k 2 20 "$PROGRAM" >"$WORK/none.out" 2>"$WORK/none.err" ||
  code=$?
[ "$code" = 1 ] || fail "without a display the game ended with $code"
grep -q "no display found" "$WORK/none.err" || fail "without a display nothing was said"
