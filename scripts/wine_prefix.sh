#!/usr/bin/env bash
# wine_prefix.sh PREFIX: makes the Wine prefix that the Windows tests run in,
# once, and waits until Wine has finished setting it up (a program started
# while it still updates can fail), so that no test pays for Wine's first
# start.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot -i
fi
/usr/lib/wine/wineserver -w
