#!/usr/bin/env bash
# The game in a page, tested: the page built by scripts/web.sh, its
# backend's symbols checked against the backend contract, the page driven in
# Debian's Chromium by the end-to-end tests of tests/web (playwright-core
# from npm, at the version its lock file names, into build/web-tests), whose
# pictures come from the Linux test build's driver; and the unit tests that
# need no display, built by em++ and run under node (build/web-unit). Run by
# scripts/test.sh after the Linux test build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup_web.sh
export NODE_PATH=/usr/share/nodejs

bash scripts/web.sh
# The page's backend defines only what the backend contract declares, as
# the other backends' structure tests check of theirs.
bash tests/structure/backend_symbols_test.sh emnm . \
  build/web-build/platform/backends/web/CMakeFiles/platform_web.dir/*.o
mkdir -p build/web-tests
cp tests/web/package.json tests/web/package-lock.json build/web-tests/
npm ci --prefix build/web-tests --no-audit --no-fund --loglevel=error
POKER_NODE_MODULES="$PWD/build/web-tests/node_modules" POKER_WEB_DIR="$PWD/build/web" \
  POKER_DRIVER="$PWD/build/test/bin/poker_driver" \
  node --test --test-concurrency=3 --test-timeout=120000 tests/web/*.test.mjs

emcmake cmake -S . -B build/web-unit -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_WEB_UNIT_TESTS=ON \
  -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread -DCMAKE_EXE_LINKER_FLAGS=-pthread >/dev/null
cmake --build build/web-unit --target web_engine_tests web_play_tests web_view_tests \
  web_storage_tests web_advisor_tests
ctest --test-dir build/web-unit --output-on-failure --timeout 60 -L web -j "$(nproc)"
