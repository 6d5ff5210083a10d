#!/usr/bin/env bash
# Builds the state and preset fuzzer with clang (libFuzzer, AddressSanitizer, UBSan) and runs it
# for a bounded time over the committed seeds. Any crash, leak or sanitizer report fails it.
# FUZZ_SECONDS sets the running time (default 60).
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

dir="$ROOT/build/fuzz"
cmake -S "$ROOT/fuzz" -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$dir" -j "$JOBS"

# New findings go to a scratch corpus; the committed seeds stay as they are.
corpus="$dir/corpus"
mkdir -p "$corpus"
cd "$dir"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ./quelvane_state_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -max_len=65536 -timeout=60 -rss_limit_mb=2048 \
    -dict="$ROOT/fuzz/state.dict" -print_final_stats=1 "$corpus" "$ROOT/fuzz/seeds"
