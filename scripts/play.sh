#!/usr/bin/env bash
# Sets everything up, builds the game optimised, installs it and starts it.
#   bash scripts/play.sh            installs into install/ inside the checkout
#   bash scripts/play.sh --system   installs under /usr/local (with sudo)
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="$PWD/install"
sudo=""
case "${1:-}" in
  "") ;;
  --system)
    prefix=/usr/local
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    ;;
  *)
    echo "usage: bash scripts/play.sh [--system]" >&2
    exit 2
    ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the game needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  exit 1
fi

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build/release
$sudo cmake --install build/release
exec "$prefix/games/tallowmere-poker"
