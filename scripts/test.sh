#!/usr/bin/env bash
# Sets up a Debian machine, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
