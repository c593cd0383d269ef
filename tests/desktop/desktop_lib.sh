# Sourced by the end-to-end tests of the desktop: an X server of the test's
# own, processes started under a time limit and ended by their ids, pixels
# read back from the screen. Every test gets the program to run as $1, and
# screen_wait as SCREEN_WAIT in its environment. Waits are bounded by the
# clock, not by a count of looks: on a loaded machine one screenshot can
# take seconds.
set -euo pipefail

PROGRAM=$1
[ -x "${SCREEN_WAIT:-}" ] || { echo "FAIL: SCREEN_WAIT names no screen_wait program" >&2; exit 1; }
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
STARTED=()
# Libraries below SDL keep a few allocations to the end; they are not ours.
export LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
export XDG_CONFIG_HOME="$WORK/config" HOME="$WORK/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

fail() {
  echo "FAIL: $*" >&2
  for f in "$WORK"/*.out "$WORK"/*.err; do
    [ -e "$f" ] && { echo "--- $(basename "$f")" >&2; cat "$f" >&2; }
  done
  exit 1
}

# now_ms: the clock in milliseconds.
now_ms() {
  local us=${EPOCHREALTIME//[!0-9]/}
  echo $((10#$us / 1000))
}

# within SECONDS COMMAND...: runs the command until it succeeds, a tenth of
# a second apart, for SECONDS of the clock however long one run takes; the
# last run begins after the deadline. 1 when none succeeded.
within() {
  local end=$(($(now_ms) + $1 * 1000)) began
  shift
  while :; do
    began=$(now_ms)
    "$@" && return 0
    [ "$began" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Ends every process the test started, newest first and one at a time, so
# that the X server goes last: politely, then not (a timeout kills its
# program 2 s after passing the signal on).
end_all() {
  local i pid
  for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do
    pid=${STARTED[i]}
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap end_all EXIT

# start_xvfb WIDTH HEIGHT: a server on a free display number, set as DISPLAY.
start_xvfb() {
  local fifo="$WORK/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$fifo" \
    >"$WORK/xvfb.log" 2>&1 &
  STARTED+=($!)
  local number
  read -r -t 10 number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
}

# start_window_manager: openbox on the display, managing from here on.
WINDOW_MANAGER=0
start_window_manager() {
  timeout -k 2 50 openbox --sm-disable >"$WORK/openbox.out" 2>"$WORK/openbox.err" &
  STARTED+=($!)
  WINDOW_MANAGER=1
  within 10 window_manager_runs || fail "openbox did not start"
}
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# focus_other_program: another client (an xmessage in the top left corner)
# takes the keyboard focus: activated through the window manager when one
# runs, else given the focus directly.
OTHER=""
focus_other_program() {
  if [ -z "$OTHER" ]; then
    timeout -k 1 50 xmessage -geometry 160x60+0+0 other >/dev/null 2>&1 &
    STARTED+=($!)
    within 10 find_other || fail "xmessage did not show"
  fi
  if [ "$WINDOW_MANAGER" = 1 ]; then
    xdotool windowactivate "$OTHER" 2>/dev/null || true
  else
    xdotool windowfocus "$OTHER"
  fi
  within 5 other_has_focus || fail "xmessage did not take the focus"
  sleep 0.3
}
find_other() {
  OTHER=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1) || true
  [ -n "$OTHER" ]
}
other_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$OTHER" ]; }

# start NAME SECONDS [ARGS...]: runs the program in the background under
# timeout, its output in $WORK/NAME.out and .err; its pid in $LAST.
start() {
  local name=$1 seconds=$2
  shift 2
  timeout -k 2 "$seconds" "$PROGRAM" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" &
  LAST=$!
  STARTED+=($LAST)
}

# wait_line NAME PATTERN [SECONDS]: waits until NAME's output has a line
# matching the extended regular expression.
wait_line() {
  within "${3:-10}" grep -Eq -- "$2" "$WORK/$1.out" 2>/dev/null || fail "no line /$2/ from $1"
}

# count_lines NAME PATTERN: how many lines of NAME's output match.
count_lines() { grep -Ec -- "$2" "$WORK/$1.out" || true; }

# wait_exit PID: waits for the process (started by this shell); its exit
# code is then in $CODE.
wait_exit() {
  CODE=0
  wait "$1" || CODE=$?
}

shoot() { import -window root "$WORK/shot.bmp"; }

# pixel X Y: "R,G,B" of the last screenshot.
pixel() {
  convert "$WORK/shot.bmp" -crop "1x1+$1+$2" +repage -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# expect_pixel X Y R,G,B [SECONDS]: takes screenshots until the pixel is
# right, for at most SECONDS (default 5).
expect_pixel() {
  within "${4:-5}" pixel_is "$1" "$2" "$3" || fail "pixel ($1, $2) is $GOT, not $3"
}
# pixel_is X Y R,G,B: 0 when a new screenshot has it; what it has in GOT.
GOT=""
pixel_is() {
  shoot
  GOT=$(pixel "$1" "$2")
  [ "$GOT" = "$3" ]
}

# cpu_ticks PID: user and system clock ticks the process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The pid of the program itself under its timeout.
child_of() { pgrep -P "$1" | head -n 1; }

# add_mode WIDTH HEIGHT: a mode the server's one output can be set to.
add_mode() {
  local name="${1}x${2}"
  xrandr --newmode "$name" 40 "$1" $(($1 + 40)) $(($1 + 168)) $(($1 + 256)) \
    "$2" $(($2 + 1)) $(($2 + 5)) $(($2 + 28)) >/dev/null 2>&1 || true
  xrandr --addmode screen "$name"
}
