# Without a display the program says so on standard error and exits 1; it
# never falls back to an invisible display.
source "$(dirname "$0")/desktop_lib.sh"
check() {
  local name=$1
  shift
  local code=0
  env "$@" timeout -k 2 20 "$PROGRAM" >"$WORK/$name.out" 2>"$WORK/$name.err" || code=$?
  [ "$code" = 1 ] || fail "$name: exit code $code"
  grep -q "no display found" "$WORK/$name.err" || fail "$name: no message"
  ! grep -q "^ready" "$WORK/$name.out" || fail "$name: a window opened"
}
check unset -u DISPLAY -u WAYLAND_DISPLAY
check nobody -u WAYLAND_DISPLAY DISPLAY=:987
check offscreen -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
