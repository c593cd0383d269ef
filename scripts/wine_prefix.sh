#!/usr/bin/env bash
# wine_prefix.sh PREFIX: makes the Wine prefix that the Windows tests run in,
# once, and waits until Wine has finished setting it up (a program started
# while it still updates can fail), so that no test pays for Wine's first
# start. The user's folders (Documents, Desktop, ...) become folders of the
# prefix instead of links to the home folder, so that nothing a test does
# lands outside it.
set -euo pipefail
prefix=$(realpath -m "$1")
export WINEPREFIX=$prefix WINEDEBUG=-all
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot -i
  /usr/lib/wine/wineserver -w
  for link in "$prefix"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
      rm "$link"
      mkdir "$link"
    fi
  done
fi
/usr/lib/wine/wineserver -w
