#!/usr/bin/env bash
# Sets up a Debian machine, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_APP_BUILD_DIR:-$root/build-app}"
bash "$root/scripts/setup-debian.sh" --app
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DACCELMON_BUILD_TESTS=OFF -DACCELMON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target accelmon -j"$(nproc)"
exec "$build/app/accelmon" "$@"
