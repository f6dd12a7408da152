#!/usr/bin/env bash
# Sets up a Debian machine, builds everything and runs every test: the native
# build with its unit, GUI, scenario and kernel VM tests; the 32-bit Windows
# build under Wine; and the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the fuzzers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup-debian.sh"
# One runtime directory for Qt through every stage, removed at the end.
source "$root/scripts/qt_runtime_dir.sh"
bash "$root/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
bash "$root/scripts/test-windows.sh"
bash "$root/scripts/test-sanitize.sh"
