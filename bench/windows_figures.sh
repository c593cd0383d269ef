#!/usr/bin/env bash
# The figures of the Windows build under Wine and Xvfb, as
# bench/desktop_figures.sh measures the desktop's, each the median of RUNS
# runs (default 5): exec to splash, idle (and the Wine server's CPU over the
# same 10 s), deal, held button, peak memory. The game's process is the one
# Wine runs the .exe in; the Wine prefix is made before the first run, and
# exec to splash includes the start of Wine's server.
#   bash bench/windows_figures.sh          the i686 build, the release
#   bash bench/windows_figures.sh x86_64   the 64-bit build
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
arch=${1:-i686}
mode=game

cmake -S . -B build/figures -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCHMARKS=ON >/dev/null
cmake --build build/figures --target screen_watch >/dev/null
watch=build/figures/bench/screen_watch
cross=build/figures-$arch
# The toolchain is named only when the build folder is made.
toolchain=()
[ -f "$cross/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-mingw-$arch.cmake")
cmake -S . -B "$cross" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$cross" --target tallowmere-poker >/dev/null
export WINE_GAME=$PWD/$cross/tallowmere-poker.exe WINEDEBUG=-all
export WINEPREFIX=$PWD/build/figures/wine-prefix
bash scripts/wine_prefix.sh "$WINEPREFIX"

source bench/figures_lib.sh
cd "$WORK"

# CPU from the process's own counters, which keep what its ended threads
# used (Wine's sound threads come and go), at the clock tick's resolution;
# as one line for percent, which sums thread by thread.
cpu_ns() {
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat" \
    2>/dev/null || echo 0
}
thread_ns() { echo "process $(cpu_ns "$1")"; }

# The Wine server of this prefix (the one whose environment names it).
wine_server_of() {
  local pid
  for pid in $(pgrep -u "$(id -u)" wineserver); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" &&
      { echo "$pid"; return 0; }
  done
  return 0
}
SERVER_PID_OF=wine_server_of

for run in $(seq "$RUNS"); do
  # Each run starts Wine's server afresh: one that outlived the last run
  # keeps that run's display as the desktop.
  /usr/lib/wine/wineserver -w
  measure_run "$OLDPWD/$watch" "$OLDPWD/tests/windows/wine_run.sh"
  echo "run $run done" >&2
done
report
