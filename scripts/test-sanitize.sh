#!/usr/bin/env bash
# Builds the whole project with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, the libFuzzer targets included, and runs every
# test there. The VM test is left out: its guest is linked statically, which
# the sanitizer runtimes do not support (tests/kernel builds nothing under
# ACCELMON_SANITIZE, and -LE vm keeps the test out should it be there), and
# the code it runs inside the VM is the code the other tests run here.
#   scripts/test-sanitize.sh                  build and run everything
#   ACCELMON_ASAN_BUILD_DIR=DIR               build somewhere else
#   ACCELMON_FUZZ_SECONDS=N                   seconds per fuzzer in CTest (default 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="$(nproc)"

cmake -S "$root" -B "$build" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DACCELMON_SANITIZE=ON -DACCELMON_FUZZ=ON -DACCELMON_BUILD_BENCH=OFF \
  -DACCELMON_FUZZ_SECONDS="${ACCELMON_FUZZ_SECONDS:-10}"
cmake --build "$build" -j"$jobs"

# Leak checking is on: Qt, fontconfig and the rest shut down without
# reports on the offscreen platform, so no suppression list is needed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$jobs" -LE vm
