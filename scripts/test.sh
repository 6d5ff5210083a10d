#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs the whole test suite twice: an optimised build,
# and one under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

"$ROOT/scripts/setup.sh"

run_suite() {
    local name="$1"; shift
    local dir="$ROOT/build/$name"
    echo "=== $name: build"
    configure "$dir" "$@"
    cmake --build "$dir" -j "$JOBS"
    echo "=== $name: test"
    (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$JOBS")
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite release
run_suite asan -DQUELVANE_SANITIZERS=address,undefined

echo "=== fuzz: state blocks and preset documents"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}" "$ROOT/scripts/fuzz.sh"
