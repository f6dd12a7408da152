#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ACCELMON_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_BUILD_DIR:-$root/build}"
# Test discovery runs the GUI tests at build time, with no display.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
source "$root/scripts/qt_runtime_dir.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
