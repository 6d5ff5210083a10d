#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs the whole test suite twice: an optimised build,
# and one under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

"$ROOT/scripts/setup.sh"

# A test that hangs (a reader stuck on a FIFO, say) fails after --timeout instead of holding CI.
run_suite() {
    local name="$1"; shift
    local dir="$ROOT/build/$name"
    echo "=== $name: build"
    configure "$dir" "$@"
    cmake --build "$dir" -j "$JOBS"
    echo "=== $name: test"
    (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 900 -j "$JOBS")
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The threaded tests (suites named *Threads) once more under ThreadSanitizer; only their
# binaries are built. TSan needs the address space layout it expects, so no ASLR.
run_threads() {
    local dir="$ROOT/build/tsan"
    echo "=== tsan: build"
    configure "$dir" -DQUELVANE_SANITIZERS=thread
    cmake --build "$dir" -j "$JOBS" --target quelvane_thread_tests
    echo "=== tsan: test"
    (cd "$dir" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
        setarch "$(uname -m)" -R xvfb-run -a ctest --output-on-failure --timeout 900 -L threads)
}

run_suite release -DQUELVANE_BUILD_BENCHMARKS=ON
run_suite asan -DQUELVANE_SANITIZERS=address,undefined
run_threads

echo "=== fuzz: state blocks and preset documents"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}" "$ROOT/scripts/fuzz.sh"
