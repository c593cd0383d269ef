#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOKER_BENCHMARKS=ON
cmake --build build/bench
for b in build/bench/bench/*_bench; do
  if [ $# -eq 0 ] || [[ " $* " == *" $(basename "$b") "* ]]; then
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  fi
done
