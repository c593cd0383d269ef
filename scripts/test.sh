#!/usr/bin/env bash
# Sets everything up, builds the game's code with the address and
# undefined-behaviour sanitizers, and runs every test; then builds the fuzz
# targets with clang and runs each for a few seconds; the optimised build
# that the play command makes must compile too (its warnings differ), and
# the Debian package made from it must pass lintian. The web build and its
# tests (scripts/web_tests.sh) follow the Linux tests. Last the Windows builds
# (scripts/windows.sh), 32-bit and 64-bit, whose tests run under Wine in one
# prefix made before them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup_windows.sh

# The Windows builds' end-to-end tests join at the end, once they are built.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPOKER_SANITIZE=ON -DPOKER_BENCHMARKS=ON -DPOKER_WINDOWS_GAMES=
cmake --build build/test
ctest --test-dir build/test --output-on-failure --timeout 60 -j "$(nproc)" -LE desktop
# The desktop tests read the screen within the times a player would wait
# (the splash stays 5 s): on their own, with three cores each, so that
# the unit tests' load cannot make them miss what they wait for.
ctest --test-dir build/test --output-on-failure --timeout 60 -j "$(( ($(nproc) + 2) / 3 ))" -L desktop

# The game in a page: its end-to-end tests in Chromium and the em++ unit tests.
bash scripts/web_tests.sh

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOKER_FUZZ=ON
cmake --build build/fuzz
ctest --test-dir build/fuzz --output-on-failure -L fuzz -j "$(nproc)"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
ctest --test-dir build/release --output-on-failure -L package

bash scripts/windows.sh
bash scripts/wine_prefix.sh build/wine
# The 32-bit build runs in Wine's 32-bit loader, which a kernel without
# 32-bit support cannot start: there the 32-bit build is built and packed,
# and only its runs are left out, saying so.
arches=(x86_64)
games="x86_64=$PWD/build/win-x86_64/tallowmere-poker.exe"
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  arches=(i686 x86_64)
  games="i686=$PWD/build/win-i686/tallowmere-poker.exe;$games"
else
  echo "NOTE: this kernel runs no 32-bit programs: the i686 build's tests under Wine are left out"
fi
for arch in "${arches[@]}"; do
  ctest --test-dir build/win-$arch --output-on-failure --timeout 60 -j "$(nproc)"
done
# Wine's server of the prefix, started without a display by those tests,
# ends before the end-to-end tests show windows on theirs.
WINEPREFIX="$PWD/build/wine" /usr/lib/wine/wineserver -w
# The Windows builds end to end under Wine, from the Linux test build, which
# has the pictures and the driver that they are compared with.
cmake -S . -B build/test -DPOKER_E2E_WINE_PREFIX="$PWD/build/wine" \
  -DPOKER_WINDOWS_GAMES="$games"
ctest --test-dir build/test --output-on-failure --timeout 60 -L wine
