# Quiet when nothing is wrong: with no audio device the game says so in one
# line of its own at the first sound and nothing else reaches standard
# error; idle on the table its main thread makes no system call at all,
# and the display's size still follows the X server (RandR).
source "$(dirname "$0")/game_lib.sh"
# A sound card that is not there.
export SDL_AUDIODRIVER=alsa AUDIODEV=hw:99
start_xvfb 1024 768
use_desktop 1024 768 1
start_game game 40
# The new game's sound has been asked for by now; no device: one line.
sleep 1
[ "$(cat "$WORK/game.err")" = "tallowmere-poker: no audio device: the game plays without sound" ] ||
  fail "standard error is not the one line about the audio device"
pid=$(child_of "$GAME")
timeout -s INT 3 strace -c -p "$pid" -o "$WORK/idle.strace" 2>"$WORK/strace.log" || true
# No output is what an idle thread gives: make sure strace was there.
grep -q "attached" "$WORK/strace.log" || fail "strace could not attach: $(cat "$WORK/strace.log")"
idle=$(awk '$NF == "total" { n = $4 } END { print n + 0 }' "$WORK/idle.strace")
[ "$idle" = 0 ] || fail "idle, the main thread made $idle system calls in 3 s: $(cat "$WORK/idle.strace")"
add_mode 800 600
xrandr -s 800x600
use_desktop 800 600 1
wait_new_game_table 5
