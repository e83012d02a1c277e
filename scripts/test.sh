#!/usr/bin/env bash
# Builds everything, checks the code's format (scripts/check_format.sh) and
# runs the whole test suite; then builds the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs the
# suite again there, the short soak included: any sanitizer report or leak
# fails. ZORBLING_NO_SANITIZE=1 stops after the first half.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/build.sh
scripts/check_format.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 600)
echo "build and tests: $((SECONDS - start)) s"

if [ "${ZORBLING_NO_SANITIZE:-0}" = 1 ]; then exit 0; fi

asan_start=$SECONDS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBLING_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)" --target zorbling_tests
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)" --timeout 900)
echo "sanitizer build and tests: $((SECONDS - asan_start)) s (all: $((SECONDS - start)) s)"
