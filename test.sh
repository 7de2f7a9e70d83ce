#!/usr/bin/env bash
# Sets up, builds and runs every test: the rules and windows, the rules again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short benchmark run.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

scripts/setup.sh build
scripts/setup.sh build-sanitize -DDORIMBA_WITH_QT=OFF -DDORIMBA_BENCH=OFF -DDORIMBA_SANITIZE=ON

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" </dev/null
echo "== tests under the sanitizers"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" </dev/null

if [ -x build/dorimba_bench ]; then
  echo "== benchmarks (short)"
  build/dorimba_bench --benchmark_min_time=0.2 </dev/null
fi
