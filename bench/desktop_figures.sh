#!/usr/bin/env bash
# The desktop figures of the real program under Xvfb, each the median of
# RUNS runs (default 5), each run beside one of the baseline, a bare SDL2
# window presented once (bench/bare_sdl_window.cpp):
#   exec to splash  ms from the exec until the splash's picture is on screen
#                   (its colour at the screen's middle, read once before the
#                   runs), and the same for the baseline's grey
#   splash ratio    the game's exec to splash over the baseline's, run by run
#   drawn before    rectangles drawn on the screen before the splash's, from
#                   the X server's damage reports (the window's first black
#                   fill is one)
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
#   peak memory     VmHWM at the end, in MB; the baseline's 1 s after its
#                   picture
#   deal time       ms from a Bet Max click on a new game's table to the
#                   fifth card's face (its place turns to the back first:
#                   the second change of its middle pixel), on a start of
#                   its own (bench/change_watch.cpp); the web build's is
#                   bench/web_figures.sh's
# CPU time is every thread's, from /proc/PID/task/*/schedstat.
#   bash bench/desktop_figures.sh           the game, built optimised
#   bash bench/desktop_figures.sh --probe   the backend's test program
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
mode=${1:-game}

cmake -S . -B build/figures -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCHMARKS=ON >/dev/null
if [ "$mode" = --probe ]; then
  cmake --build build/figures --target screen_watch damage_count bare_sdl_window desktop_probe \
    >/dev/null
  program=build/figures/tests/desktop/desktop_probe
else
  cmake --build build/figures --target screen_watch damage_count change_watch bare_sdl_window \
    tallowmere-poker >/dev/null
  program=$(find build/figures -name tallowmere-poker -type f -perm -u+x | head -n 1)
fi
watch=build/figures/bench/screen_watch
export DAMAGE=build/figures/bench/damage_count

source bench/figures_lib.sh
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"

baseline=build/figures/bench/bare_sdl_window

SPLASH_COLOR=$(splash_color "$watch" "$program")
for run in $(seq "$RUNS"); do
  measure_baseline "$watch" "$baseline"
  measure_run "$watch" "$program"
  [ "$mode" = --probe ] || measure_deal "$watch" "$program" build/figures/bench/change_watch
  echo "run $run done" >&2
done
report 1.3 25 "bare SDL2"
