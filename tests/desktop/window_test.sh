# One borderless window over the whole display at (0, 0), its picture shown
# without any event pumping, named after the main window, the icon set;
# Escape ends it with exit code 0.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024 768
start probe 30
probe=$LAST
wait_line probe "^ready 1024 768$"
expect_pixel 100 100 255,0,0
expect_pixel 1000 700 0,0,255
geometry=$(xwininfo -root -children | grep '"Desktop Probe"') || fail "no window"
[[ $geometry == *" 1024x768+0+0 "* ]] || fail "window at $geometry"
xprop -name "Desktop Probe" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32 x 32 icon"
xdotool key Escape
wait_exit "$probe"
[ "$CODE" = 0 ] || fail "Escape ended with $CODE"
grep -q "^exit 0$" "$WORK/probe.out" || fail "no orderly exit"
