#!/usr/bin/env bash
# Inside an X display: starts the desktop program with a scenario file on its command line
# (File/Open), runs it from the receptor window (Modify/Receptors, then its default button
# Run), and saves the report with File/SaveAs/Output to REPORT, as a user does with the
# keyboard. A screenshot of the report window goes to SCREENSHOT when given.
# Usage: run-desktop-scenario.sh FUMIS SCENARIO.fu4 REPORT.lst [SCREENSHOT.png]
set -euo pipefail
program=$1
scenario=$2
report=$3
screenshot=${4:-}
export QT_QPA_PLATFORM=xcb
"$program" "$scenario" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT

# Waits up to a minute for a condition.
wait_for() {
  for _ in $(seq 120); do
    if "$@"; then return 0; fi
    kill -0 "$pid" 2> /dev/null || { echo "the desktop program ended early" >&2; exit 1; }
    sleep 0.5
  done
  echo "timed out waiting for: $*" >&2
  exit 1
}
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
}
wait_for xdotool search --onlyvisible --name '^FUMIS' > /dev/null
sleep 2
# Keyboard focus to the main window, then the menus with Alt and the arrow keys: Modify (Edit is
# disabled after File/Open), its last item Receptors; the receptor window's Run.
xdotool mousemove 300 250 click 1
sleep 0.5
keys alt Right Down Up Return
keys Return
sleep 2
[[ -z "$screenshot" ]] || import -window root "$screenshot"
# File, its fourth item SaveAs, its Output item: a save dialog with the file name field focused.
keys alt Down Down Down Down Right Down Return
sleep 1
xdotool type --delay 30 "$report"
keys Return
wait_for test -s "$report"
