#!/usr/bin/env bash
# Builds the game for a web page with Debian's Emscripten and writes
# build/web/: index.html, tallowmere-poker.js and .wasm, the fonts and the
# help file, which is all a static web host needs. With --serve it then
# serves that folder on http://localhost:8080 (PORT overrides the port).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup_web.sh

# At -O1 and above emcc's JavaScript optimiser needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs
build=build/web-build
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tallowmere-poker
rm -rf build/web
cp -r "$build/page" build/web
echo "Wrote build/web/ ($(du -sk build/web | cut -f1) KB)"

if [[ "${1:-}" == "--serve" ]]; then
  port=${PORT:-8080}
  echo "Serving the game on http://localhost:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
