#!/usr/bin/env bash
# Runs accelmon.exe under Wine on an X display: waits for its window, clicks
# Start, lets the timer run device searches against the HID devices Wine
# provides, takes a screenshot, closes the window and checks what the
# program did through Wine's relay trace of its device calls.
#
#   program_under_wine.sh ACCELMON_EXE OUTDIR
#
# Expects WINEPREFIX (made by scripts/test-windows.sh, with a virtual desktop
# and the relay filter set) and DISPLAY. Leaves OUTDIR/wine-screenshot.png
# and OUTDIR/wine-relay.log.
set -euo pipefail
exe="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
relay="$out/wine-relay.log"
shot="$out/wine-screenshot.png"

# The window's client area opens at its stored place, 17 and 22 pixels from
# the corner of the (virtual) screen; cmdContinuous's centre lies at
# (11400 + 1215 / 2, 3960 + 615 / 2) twips, 15 twips to the pixel.
client_x=17 client_y=22
start_x=$((client_x + (11400 * 2 + 1215) / 30)) start_y=$((client_y + (3960 * 2 + 615) / 30))

# Counts the lines of the trace that match, from the program's own calls.
count() { grep -cE "$1.* ret=0[0-9a-f]{7}\$" "$relay" || true; }
# Waits up to $2 seconds for a condition.
wait_for() {
  local what="$1" seconds="$2"
  for _ in $(seq $((seconds * 4))); do
    eval "$what" && return 0
    sleep 0.25
  done
  echo "timed out waiting for: $what" >&2
  return 1
}

(cd "$out" && WINEDEBUG=+relay exec wine "$exe" 2>"$relay") &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The window is up once the program's own window procedure paints.
wait_for 'grep -qE "Call window proc 0[0-9A-F]{7} \(hwnd=[0-9A-F]+,msg=WM_PAINT" "$relay"' 60
sleep 1
xdotool mousemove "$start_x" "$start_y" click 1
# Two searches: the timer runs and keeps searching while no remote is present.
wait_for '[ "$(count "Call setupapi.SetupDiDestroyDeviceInfoList")" -ge 2 ]' 30
import -window root "$shot"

# Closing asks the window (WM_CLOSE), as the close box does; the program
# unloads and ends with 0.
wine taskkill /IM "$(basename "$exe")" >/dev/null 2>&1
wait_for '! kill -0 $pid 2>/dev/null' 30
trap - EXIT
status=0
wait $pid || status=$?
echo "accelmon.exe ended with exit code $status"
[ "$status" -eq 0 ]

# Pixels of the screenshot that only the program's window draws there.
pixel() { convert "$shot" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:; }
check_pixel() {
  local got
  got="$(pixel "$(( client_x + $2 ))" "$(( client_y + $3 ))")"
  if [ "$got" != "$4" ]; then echo "FAIL: $1 at client ($2, $3) is $got, not $4"; return 1; fi
  echo "screenshot: $1 ($got)"
}
check_pixel "picture frame" 0 0 "0,0,0"
check_pixel "Shape1, red" 208 268 "255,0,0"
check_pixel "Frame1, white" 684 620 "255,255,255"

awk -f "$here/hid_search_check.awk" "$relay"
