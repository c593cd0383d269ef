#!/usr/bin/env bash
# The Windows build of the game under Wine as one program for the desktop
# tests: WINE_GAME names the .exe, WINEPREFIX the prefix made before the
# tests (scripts/wine_prefix.sh). The exit code is the game's.
exec /usr/lib/wine/wine "$WINE_GAME" "$@"
