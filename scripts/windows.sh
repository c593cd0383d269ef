#!/usr/bin/env bash
# Builds the game for Windows with the MinGW-w64 cross compilers, 32-bit (the
# release: it runs on every current Windows) and 64-bit, and gathers what
# each build packs (packaging/windows) into build/windows/: a portable zip
# (the game, the advisor, the help file and a read-me in one folder) and a
# per-user installer made by NSIS. Their tests run under Wine in the prefix
# build/wine, made by scripts/wine_prefix.sh (scripts/test.sh does both).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/setup_windows.sh

mkdir -p build/windows
for arch in i686 x86_64; do
  build=build/win-$arch
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-$arch.cmake -DPOKER_WINE_PREFIX="$PWD/build/wine"
  cmake --build "$build"
  for file in "$build"/packages/*; do
    cp "$file" build/windows/
    echo "Wrote build/windows/$(basename "$file") ($(stat -c %s "$file") bytes)"
  done
done
