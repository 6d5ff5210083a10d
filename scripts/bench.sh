#!/usr/bin/env bash
# Builds and runs the processing benchmarks (optimised build), e.g. scripts/bench.sh --benchmark_repetitions=3
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

"$ROOT/scripts/setup.sh"
configure "$ROOT/build/release" -DQUELVANE_BUILD_BENCHMARKS=ON
cmake --build "$ROOT/build/release" --target quelvane_benchmarks -j "$JOBS"
"$ROOT/build/release/benchmarks/quelvane_benchmarks" "$@"
