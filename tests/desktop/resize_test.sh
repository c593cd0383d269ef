# A display change that only the X server knows of (RandR under Xvfb) is
# found and reaches the window as the display-change message; the window
# follows the display.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024 768
add_mode 800 600
add_mode 640 480
start probe 30
wait_line probe "^ready 1024 768$"
xrandr -s 800x600
wait_line probe "^display 24 800 600$"
expect_pixel 100 100 255,0,0
expect_pixel 700 100 0,0,255
geometry=$(xwininfo -root -children | grep '"Desktop Probe"')
[[ $geometry == *" 800x600+0+0 "* ]] || fail "window at $geometry"
xrandr -s 640x480
wait_line probe "^display 24 640 480$"
expect_pixel 500 100 0,0,255
xdotool mousemove 600 400 click 1
wait_line probe "^down 600 400$"
