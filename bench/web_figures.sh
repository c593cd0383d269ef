#!/usr/bin/env bash
# The web build's figures (docs/web.md): the sizes of what a host serves, raw
# and gzip; navigation to the splash (median of 5); the renderer's CPU time
# over 10 s idle on the table beside an empty page's in the same run; the JS
# heap and the wasm memory; and a Bet Max deal from the press to its fifth
# card's face on the canvas, as bench/desktop_figures.sh times it. Builds the page first (scripts/web.sh) and playwright-core into
# build/web-tests as scripts/web_tests.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup_web.sh
bash scripts/web.sh >/dev/null
mkdir -p build/web-tests
cp tests/web/package.json tests/web/package-lock.json build/web-tests/
npm ci --prefix build/web-tests --no-audit --no-fund --loglevel=error >/dev/null

size() { stat -c %s "$@" | paste -sd+ | bc; }
gzipped() { cat "$@" | gzip -9 | wc -c; }
data=(build/web/index.html build/web/Dustmoor_se.HLP build/web/fonts/*)
printf '%-22s %10s %10s\n' file bytes gzip
printf '%-22s %10s %10s\n' wasm "$(size build/web/tallowmere-poker.wasm)" \
  "$(gzipped build/web/tallowmere-poker.wasm)"
printf '%-22s %10s %10s\n' js "$(size build/web/tallowmere-poker.js)" \
  "$(gzipped build/web/tallowmere-poker.js)"
printf '%-22s %10s %10s\n' "data (page, help, fonts)" "$(size "${data[@]}")" \
  "$(for f in "${data[@]}"; do gzip -9 < "$f" | wc -c; done | paste -sd+ | bc)"

POKER_NODE_MODULES="$PWD/build/web-tests/node_modules" POKER_WEB_DIR="$PWD/build/web" \
  node bench/web_figures.mjs
