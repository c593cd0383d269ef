#!/usr/bin/env bash
# The figures of the Windows build under Wine and Xvfb, as
# bench/desktop_figures.sh measures the desktop's, each the median of RUNS
# runs (default 5), each run beside one of the baseline, the smallest Win32
# window program (bench/bare_win32_window.cpp): exec to splash and the
# baseline's exec to picture, their ratio, what was drawn before the
# splash, idle (and the Wine server's CPU over the same 10 s), deal, held
# button, peak memory, and the deal's time from Bet Max to the fifth card's
# face on a start of its own (as bench/desktop_figures.sh takes it). The
# game's process is the one Wine runs the .exe in; the Wine prefix is made
# before the first run. Each program starts on a
# warm Wine server (one that has just run the baseline once on the same X
# server), or with "fresh" on a server of its own, whose start then counts.
#   bash bench/windows_figures.sh                the i686 build, the release
#   bash bench/windows_figures.sh x86_64         the 64-bit build
#   bash bench/windows_figures.sh x86_64 fresh   a fresh server each time
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
arch=${1:-i686}
server=${2:-warm}
mode=game

cmake -S . -B build/figures -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCHMARKS=ON >/dev/null
cmake --build build/figures --target screen_watch change_watch >/dev/null
watch=build/figures/bench/screen_watch
cross=build/figures-$arch
# The toolchain is named only when the build folder is made.
toolchain=()
[ -f "$cross/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-mingw-$arch.cmake")
cmake -S . -B "$cross" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DPOKER_BENCHMARKS=ON >/dev/null
cmake --build "$cross" --target tallowmere-poker bare_win32_window >/dev/null
game_exe=$PWD/$cross/tallowmere-poker.exe
bare_exe=$PWD/$cross/bench/bare_win32_window.exe
export WINE_GAME=$game_exe WINEDEBUG=-all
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

run_wine=$OLDPWD/tests/windows/wine_run.sh
# Ends this prefix's server and waits for it: one that outlived a run keeps
# that run's display as the desktop.
end_server() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w
}
# Called once each X server is up: a warm start finds the server running,
# with the baseline run on it once and ended.
warm_server() {
  end_server
  [ "$server" = fresh ] && return 0
  /usr/lib/wine/wineserver -p
  WINE_GAME=$bare_exe "$OLDPWD/$watch" 512 384 0x808080 "$run_wine" >"$WORK/warm" 2>/dev/null
  local ms pid
  read -r ms pid _ <"$WORK/warm"
  end_program "$pid"
}
BEFORE_WATCH=warm_server

SPLASH_COLOR=$(splash_color "$OLDPWD/$watch" "$run_wine")
for run in $(seq "$RUNS"); do
  WINE_GAME=$bare_exe measure_baseline "$OLDPWD/$watch" "$run_wine"
  measure_run "$OLDPWD/$watch" "$run_wine"
  measure_deal "$OLDPWD/$watch" "$run_wine" "$OLDPWD/build/figures/bench/change_watch"
  echo "run $run done" >&2
done
end_server
report 1.15 40 "bare Win32"
