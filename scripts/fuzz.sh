#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs one of them, or each in turn, for SECONDS seconds:
#   bash scripts/fuzz.sh [TARGET] [SECONDS]
# TARGET is a name from tests/fuzz (picture, wave, ...) or "all" (the
# default); SECONDS defaults to 60. New inputs go to build/fuzz/tests/fuzz/
# found/TARGET; a crash leaves its input in the current folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

target=${1:-all}
seconds=${2:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOKER_FUZZ=ON >/dev/null
cmake --build build/fuzz

if [ "$target" = all ]; then
  targets=$(cd tests/fuzz && ls -- *_fuzz.cpp | sed 's/_fuzz\.cpp$//')
else
  targets=$target
fi
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp
for t in $targets; do
  found=build/fuzz/tests/fuzz/found/$t
  mkdir -p "$found"
  echo "== $t: $seconds s"
  "build/fuzz/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$found" "tests/fuzz/corpus/$t"
done
