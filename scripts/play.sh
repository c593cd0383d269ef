#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release

if [ ! -x build/release/shell/tallowmere-poker ]; then
  cat >&2 <<'MSG'
Everything that exists is built, but the game cannot start yet: the desktop
backend (platform/sdl) is still to be written. Nothing was started.
MSG
  exit 2
fi
exec build/release/shell/tallowmere-poker
