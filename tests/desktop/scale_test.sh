# On a 1920 x 1200 display the logical desktop is 960 x 600 at scale 2:
# pixels are doubled and the pointer's coordinates halved.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1920 1200
start probe 30
wait_line probe "^ready 960 600$"
expect_pixel 958 600 255,0,0
expect_pixel 961 600 0,0,255
xdotool mousemove 1001 301 click 1
wait_line probe "^down 500 150$"
expect_pixel 1000 300 0,255,0
expect_pixel 997 297 0,255,0
expect_pixel 1004 304 0,255,0
