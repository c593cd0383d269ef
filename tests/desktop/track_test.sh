# A held button is followed by the device poll without burning the
# processor: the tracking loop sees the pointer move and the release, and
# sitting idle or holding the button costs little time.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024 768
start probe 40
wait_line probe "^ready"
pid=$(child_of "$LAST")
expect_pixel 100 100 255,0,0
sleep 1
before=$(cpu_ticks "$pid")
sleep 2
idle=$(($(cpu_ticks "$pid") - before))
xdotool mousemove 100 100 mousedown 1
wait_line probe "^down 100 100$"
before=$(cpu_ticks "$pid")
sleep 2
held=$(($(cpu_ticks "$pid") - before))
xdotool mousemove 200 150
expect_pixel 200 150 0,255,0
xdotool mousemove 300 200 mouseup 1
wait_line probe "^tracked [0-9]+ polls to (200 150|300 200)$"
# A spinning loop takes all of its 200 ticks; these bounds leave room for a
# slow, sanitized build.
echo "idle $idle ticks, held $held ticks"
[ "$idle" -le 4 ] || fail "idle for 2 s cost $idle ticks"
[ "$held" -le 20 ] || fail "a held button for 2 s cost $held ticks"
