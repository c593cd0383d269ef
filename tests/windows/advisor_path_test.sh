#!/usr/bin/env bash
# advisor_path_test.sh WINE ADVISOR.EXE SAVED_GAME: the advisor, given a saved
# game by a path in Cyrillic letters (outside the ANSI code page 1252 that
# Wine has here), reads it and answers with its best hold.
set -euo pipefail
wine=$1
advisor=$2
saved=$3
export WINEDEBUG=-all

folder="$WINEPREFIX/drive_c/Игры-$$/Покер"
trap 'rm -rf "$WINEPREFIX/drive_c/Игры-$$"' EXIT
mkdir -p "$folder"
cp "$saved" "$folder/Игра.dmr"

answer=$("$wine" "$(realpath "$advisor")" "C:\\Игры-$$\\Покер\\Игра.dmr" 2>&1 | tr -d '\r') ||
  { echo "FAIL: the advisor ended with an error: $answer"; exit 1; }
grep -q '^Best hold' <<<"$answer" || { echo "FAIL: no best hold in: $answer"; exit 1; }
echo "$answer" | head -4
