#!/usr/bin/env bash
# The Windows build of the game under Wine as one program for the desktop
# tests: WINE_GAME names the .exe, WINEPREFIX the prefix made before the
# tests (scripts/wine_prefix.sh). The exit code is the game's. Wine plays
# through ALSA's default device: where a test catches the desktop backend's
# sound in SDL_DISKAUDIOFILE, ALSA writes Wine's raw samples there (each
# sound opened afresh empties the file, so it holds the last one).
if [ -n "${SDL_DISKAUDIOFILE:-}" ] && [ -d "${HOME:-}" ]; then
  printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "raw"\n}\n' \
    "$SDL_DISKAUDIOFILE" >"$HOME/.asoundrc"
fi
# A 64-bit program (machine 8664 in its PE header) runs in wine64 itself,
# which the wine loader would start as a process of its own.
header=$(od -An -tu4 -j 60 -N 4 "$WINE_GAME" | tr -d ' ')
machine=$(od -An -tx2 -j $((header + 4)) -N 2 "$WINE_GAME" | tr -d ' ')
loader=/usr/lib/wine/wine
[ "$machine" = 8664 ] && loader=/usr/lib/wine/wine64
# Wine gives a program started from here the prefix's own APPDATA, and
# keeps what a Windows program hands its child: WINE_APPDATA (without
# blanks), when set, reaches the game through cmd.
if [ -n "${WINE_APPDATA:-}" ]; then
  exec "$loader" cmd /c set "APPDATA=$WINE_APPDATA&&" "$("$loader" winepath -w "$WINE_GAME")" "$@"
fi
exec "$loader" "$WINE_GAME" "$@"
