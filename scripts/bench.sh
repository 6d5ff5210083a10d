#!/usr/bin/env bash
# Builds and runs the processing benchmarks (optimised build), in-process and through the built
# bundle, e.g. scripts/bench.sh --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

"$ROOT/scripts/setup.sh"
configure "$ROOT/build/release" -DQUELVANE_BUILD_BENCHMARKS=ON
cmake --build "$ROOT/build/release" --target quelvane_benchmarks quelvane_host_benchmarks -j "$JOBS"
"$ROOT/build/release/benchmarks/quelvane_benchmarks" "$@"
"$ROOT/build/release/benchmarks/quelvane_host_benchmarks" "$@"
