# Under a Wayland compositor (weston, its output a window of the test's X
# server, with that server's pointer and keyboard as its seat) the game
# draws its table over the whole output and plays; with DISPLAY naming a
# server that is gone, it starts on Wayland instead of giving up.
source "$(dirname "$0")/game_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
timeout -k 2 55 weston --backend=x11-backend.so --shell=kiosk-shell.so --width=1024 \
  --height=768 --socket=wayland-test --idle-time=0 --no-config \
  >"$WORK/weston.log" 2>&1 &
STARTED+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || fail "weston did not start: $(cat "$WORK/weston.log")"

# The compositor draws the pointer into its output: it waits in a corner
# that the splash and the table leave black.
pointer_aside() { xdotool mousemove 1023 767; }

# start_on_wayland NAME DISPLAY-FOR-THE-GAME: the game on the compositor,
# its splash clicked away and the new game's table waited for.
start_on_wayland() {
  local x11=$DISPLAY
  if [ -n "$2" ]; then export DISPLAY=$2; else unset DISPLAY; fi
  WAYLAND_DISPLAY=wayland-test start "$1" 40
  export DISPLAY=$x11
  GAME=$LAST
  pointer_aside
  wait_splash
  xdotool mousemove 512 384 click 1
  pointer_aside
  wait_new_game_table 10
}

start_on_wayland native ""
click_button 0
pointer_aside
wait_meters 999 0 1 || fail "a click on Bet One did not bet under Wayland"
import -window root "$WORK/wayland.png"
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game on Wayland with $CODE"

start_on_wayland dead-x11 :987
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game started past a dead DISPLAY with $CODE"
