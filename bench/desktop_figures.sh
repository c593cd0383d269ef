#!/usr/bin/env bash
# The desktop figures of the real program under Xvfb, each the median of
# RUNS runs (default 5):
#   exec to splash  ms from the exec until the splash is on screen
#   idle            CPU over wall time for 10 s sitting on the table
#   deal            CPU over wall time for the 2 s after a click on Deal (one
#                   coin bet), which the deal's ten 200 ms steps fill
#   held            CPU over wall time for 3 s holding Draw down, in the
#                   button-tracking loop
#   idle calls      system calls of the main thread in 10 s sitting on the
#                   table (strace -c on that thread alone)
#   held presents   presents while Draw is held 2 s, the pointer moved off
#                   it and back once (two edge crossings): the rectangles
#                   drawn into the game's window, from the X server's damage
#                   reports (bench/damage_count.cpp)
#   peak memory     VmHWM at the end, in MB
# CPU time is every thread's, from /proc/PID/task/*/schedstat.
#   bash bench/desktop_figures.sh           the game, built optimised
#   bash bench/desktop_figures.sh --probe   the backend's test program
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
mode=${1:-game}

cmake -S . -B build/figures -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCHMARKS=ON >/dev/null
if [ "$mode" = --probe ]; then
  cmake --build build/figures --target screen_watch damage_count desktop_probe >/dev/null
  program=build/figures/tests/desktop/desktop_probe
else
  cmake --build build/figures --target screen_watch damage_count tallowmere-poker >/dev/null
  program=$(find build/figures -name tallowmere-poker -type f -perm -u+x | head -n 1)
fi
watch=build/figures/bench/screen_watch
damage=build/figures/bench/damage_count

WORK=$(mktemp -d)
xvfb=""
game=""
finish() {
  [ -n "$game" ] && kill -TERM "$game" 2>/dev/null && sleep 0.5 && kill -KILL "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$WORK"
}
trap finish EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"

start_xvfb() {
  mkfifo "$WORK/fd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$WORK/fd" >/dev/null 2>&1 &
  xvfb=$!
  local number
  read -r -t 10 number <"$WORK/fd"
  rm -f "$WORK/fd"
  export DISPLAY=":$number"
}

stop_xvfb() {
  kill -TERM "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Nanoseconds of CPU that every thread of the process has used.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }

# percent PID SECONDS: CPU over wall time, in percent of one core, while
# the commands already under way run for that long.
percent() {
  local before after
  before=$(cpu_ns "$1")
  sleep "$2"
  after=$(cpu_ns "$1")
  awk -v d=$((after - before)) -v s="$2" 'BEGIN { printf "%.2f", d / (s * 1e7) }'
}

pixel() {
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "1x1+$1+$2" +repage -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Waits until pixel (X, Y) is no longer what it was.
wait_change() {
  local first
  first=$(pixel "$1" "$2")
  for _ in $(seq 100); do
    [ "$(pixel "$1" "$2")" != "$first" ] && return 0
    sleep 0.1
  done
  echo "the screen did not change at ($1, $2)" >&2
  exit 1
}

# calls PID SECONDS: how many system calls the thread PID makes in that time.
calls() {
  timeout -s INT "$2" strace -c -p "$1" -o "$WORK/strace" 2>"$WORK/strace.log" || true
  if ! grep -q "attached" "$WORK/strace.log"; then
    echo "strace could not attach to $1" >&2
    exit 1
  fi
  awk '$NF == "total" { n = $4 } END { print n + 0 }' "$WORK/strace"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The 800 x 600 table centred on 1024 x 768: Bet One, Deal/Draw, and a
# card's middle.
bet_x=$((112 + 565 + 35))
deal_x=$((112 + 725 + 35))
deal_y=$((84 + 524 + 35))
card_x=$((112 + 104))
card_y=$((84 + 420))

for run in $(seq "$RUNS"); do
  start_xvfb
  # The program keeps the watcher's output as its own: a file, not a pipe.
  "$watch" 512 384 "$program" >"$WORK/watch" 2>"$WORK/program.err"
  read -r ms game <"$WORK/watch"
  echo "$ms" >>"$WORK/splash"
  if [ "$mode" = --probe ]; then
    sleep 1
  else
    # The splash goes at a click; the table shows after the new game's pause.
    sleep 0.5
    xdotool mousemove 512 384 click 1
    wait_change "$card_x" "$card_y"
    sleep 2
  fi
  percent "$game" 10 >>"$WORK/idle"
  echo >>"$WORK/idle"
  calls "$game" 10 >>"$WORK/idle_calls"
  if [ "$mode" != --probe ]; then
    xdotool mousemove "$bet_x" "$deal_y" click 1
    sleep 0.5
    xdotool mousemove "$deal_x" "$deal_y" click 1
    percent "$game" 2 >>"$WORK/deal"
    echo >>"$WORK/deal"
    sleep 1
  fi
  xdotool mousemove "$deal_x" "$deal_y" mousedown 1
  sleep 0.2
  percent "$game" 3 >>"$WORK/held"
  echo >>"$WORK/held"
  # Let go off the button, once the game has seen the pointer leave it, so
  # that nothing is drawn.
  xdotool mousemove 5 5 sleep 0.3 mouseup 1
  sleep 0.5
  xdotool mousemove "$deal_x" "$deal_y" mousedown 1
  sleep 0.3
  window=$(xdotool search --pid "$game" | head -n 1)
  "$damage" "$window" 2000 >"$WORK/presents" &
  tracer=$!
  sleep 0.6
  xdotool mousemove 5 5
  sleep 0.6
  xdotool mousemove "$deal_x" "$deal_y"
  wait "$tracer"
  cat "$WORK/presents" >>"$WORK/held_presents"
  xdotool mousemove 5 5 sleep 0.3 mouseup 1
  awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' /proc/"$game"/status >>"$WORK/memory"
  kill -TERM "$game"
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  game=""
  stop_xvfb
  echo "run $run done" >&2
done

sed -i '/^$/d' "$WORK"/idle "$WORK"/held
printf '%-16s %10s %s\n' figure median target
printf '%-16s %10s %s\n' "exec to splash" "$(median <"$WORK/splash") ms" "under 100 ms"
printf '%-16s %10s %s\n' "idle" "$(median <"$WORK/idle") %" "0.0 % of a core"
if [ -s "$WORK/deal" ]; then
  sed -i '/^$/d' "$WORK/deal"
  printf '%-16s %10s %s\n' "deal" "$(median <"$WORK/deal") %" "under 10 % of a core"
fi
printf '%-16s %10s %s\n' "held button" "$(median <"$WORK/held") %" "under 5 % of a core"
printf '%-16s %10s %s\n' "idle calls" "$(median <"$WORK/idle_calls")" "0 on the main thread"
printf '%-16s %10s %s\n' "held presents" "$(median <"$WORK/held_presents")" "2, one for each edge crossing"
printf '%-16s %10s %s\n' "peak memory" "$(median <"$WORK/memory") MB" "under 40 MB"
