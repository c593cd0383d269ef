# One voice: a sound reaches the audio device, a request while it plays is
# dropped, a sound after a long silence plays too; without an audio device
# the program goes on silently.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
start probe 30
probe=$LAST
wait_line probe "^ready"
xdotool key s s
wait_line probe "^sound 0$"
grep -q "^sound 1$" "$WORK/probe.out" || fail "the first sound did not start"
sleep 0.6
xdotool key s
for _ in $(seq 20); do [ "$(count_lines probe '^sound')" = 3 ] && break; sleep 0.1; done
[ "$(count_lines probe '^sound 1$')" = 2 ] || fail "a sound after the first ended was dropped"
# Silent for a while, the device is closed; the next sound opens it again.
sleep 3.5
xdotool key s
for _ in $(seq 20); do [ "$(count_lines probe '^sound')" = 4 ] && break; sleep 0.1; done
[ "$(count_lines probe '^sound 1$')" = 3 ] || fail "no sound after a silence"
sleep 0.6
kill -TERM "$probe"
wait_exit "$probe"
# The device's file holds silence between sounds: look for sound itself.
loud=$(od -An -v -td2 -w2 "$SDL_DISKAUDIOFILE" | awk '$1 > 2000 || $1 < -2000' | wc -l)
[ "$loud" -gt 100 ] || fail "only $loud loud samples reached the device"
SDL_AUDIODRIVER=none-such start silent 30
wait_line silent "^ready"
xdotool key s
wait_line silent "^sound 0$"
expect_pixel 100 100 255,0,0
