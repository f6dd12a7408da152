#!/usr/bin/env bash
# Builds accelmon for 32-bit Windows with MinGW-w64 and runs its tests and
# the program itself under Wine, on a virtual X display.
#
#   scripts/test-windows.sh
#
# Builds into build-win32/ (or $ACCELMON_WIN32_BUILD_DIR):
#   googletest/  GoogleTest from Debian's source package, cross-compiled
#   sdk/         accelmon.exe and the tests against the real Windows API
#   emulated/    the window's and the device layer's tests on the simulated
#                bus, with the win32.h calls emulated instead of the SDK's
# and leaves the program's screenshot as build-win32/wine/wine-screenshot.png.
# Each test program runs once under Wine and is judged by GoogleTest's
# summary line: a 32-bit program that Wine cannot run exits 0 having run
# nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ACCELMON_WIN32_BUILD_DIR:-$root/build-win32}"
toolchain="$root/cmake/toolchain-mingw-i686.cmake"
jobs="$(nproc)"

missing=()
for tool in i686-w64-mingw32-g++-posix wine wineboot wineserver Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -d /usr/src/googletest ] || missing+=("/usr/src/googletest")
if [ ${#missing[@]} -gt 0 ]; then
  echo "test-windows: missing ${missing[*]} (run scripts/setup-debian.sh)" >&2
  exit 1
fi

step() { printf '\n== %s\n' "$*"; }

# --- Build -------------------------------------------------------------------
gtest="$build/googletest"
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  step "GoogleTest for MinGW"
  cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
  cmake --build "$gtest/build" -j"$jobs" >/dev/null
  cmake --install "$gtest/build" >/dev/null
fi

configure() {
  cmake -S "$root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DACCELMON_WITH_QT=OFF -DACCELMON_BUILD_BENCH=OFF \
    -DGTest_DIR="$gtest/install/lib/cmake/GTest" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "${@:2}" >/dev/null
}
step "Windows build against the SDK"
configure "$build/sdk" -DACCELMON_EMULATED_WIN32=OFF
cmake --build "$build/sdk" -j"$jobs" --target accelmon win32_tests runtime_tests layout_tests scenario_script_test
step "Windows build on the emulated calls (tests only)"
configure "$build/emulated" -DACCELMON_EMULATED_WIN32=ON -DACCELMON_WITH_WIN32_VIEW=OFF
cmake --build "$build/emulated" -j"$jobs" --target monitor_tests_win32 hid_tests platform_tests

exe="$build/sdk/app/win32/accelmon.exe"
step "accelmon.exe needs only the system's DLLs"
imports="$(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }' | sort -f | tr '\n' ' ')"
echo "imports: $imports"
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | setupapi.dll | hid.dll | msvcrt.dll | advapi32.dll) ;;
    *) echo "FAIL: accelmon.exe needs $dll"; exit 1 ;;
  esac
done

# --- Wine --------------------------------------------------------------------
step "Wine prefix and display"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX="$work/prefix" WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wine --version
wineboot -i >/dev/null 2>&1
bash "$root/tests/win32/wine_settings.sh"

# Xvfb writes its display number to fd 3 once it serves the display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 40); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.25
done
if [ ! -s "$work/display" ]; then
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "test-windows: Xvfb did not start a display within 10 seconds; its output:" >&2
  else
    echo "test-windows: Xvfb did not start a display, it exited; its output:" >&2
  fi
  sed 's/^/  /' "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"

step "Test programs under Wine"
failed=0
run_tests() {
  local exe="$1" name log passed skipped
  name="$(basename "$exe" .exe)"
  log="$build/wine/$name.log"
  mkdir -p "$build/wine"
  (cd "$(dirname "$exe")" && wine "$exe" >"$log" 2>&1) || true
  sed -i 's/\r$//' "$log"  # the console output of a Windows program ends its lines with CR LF
  passed="$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' "$log")"
  skipped="$(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?, listed below:$/\1/p' "$log")"
  if [ -z "$passed" ] || [ "$passed" -eq 0 ] || grep -q '^\[  FAILED  \]' "$log"; then
    echo "$name: FAILED (see $log)"
    grep -E '^\[  FAILED  \]|Failure' "$log" | head -20 || true
    failed=1
  else
    echo "$name: $passed passed${skipped:+, $skipped skipped}"
  fi
}
for t in "$build/sdk/tests/win32/win32_tests.exe" "$build/sdk/tests/runtime/runtime_tests.exe" \
         "$build/sdk/tests/layout/layout_tests.exe" "$build/sdk/tests/scenarios/scenario_script_test.exe" \
         "$build/emulated/tests/win32/monitor_tests_win32.exe" "$build/emulated/tests/hid/hid_tests.exe" \
         "$build/emulated/tests/platform/platform_tests.exe"; do
  run_tests "$t"
done

step "accelmon.exe under Wine"
bash "$root/tests/win32/program_under_wine.sh" "$exe" "$build/wine" || failed=1

[ "$failed" -eq 0 ] && step "Windows build: all passed" || step "Windows build: FAILED"
exit "$failed"
