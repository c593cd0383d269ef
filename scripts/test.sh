#!/usr/bin/env bash
# Sets everything up, builds the game's code with the address and
# undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPOKER_SANITIZE=ON -DPOKER_BENCHMARKS=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure --timeout 60 -j "$(nproc)"
