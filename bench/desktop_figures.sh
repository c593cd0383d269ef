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
export DAMAGE=build/figures/bench/damage_count

source bench/figures_lib.sh
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"

for run in $(seq "$RUNS"); do
  measure_run "$watch" "$program"
  echo "run $run done" >&2
done
report
