# A message box drawn by the core shows over the window and answers keys.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024 768
start probe 30
probe=$LAST
wait_line probe "^ready"
expect_pixel 512 384 0,0,255
xdotool key b
wait_line probe "^key 66$"
expect_pixel 512 384 192,192,192
xdotool key y
wait_line probe "^box 6$"
expect_pixel 512 384 0,0,255
kill -TERM "$probe"
wait_exit "$probe" && [ "$CODE" = 0 ] || fail "SIGTERM did not end it with 0"
