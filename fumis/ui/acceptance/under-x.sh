#!/usr/bin/env bash
# Runs a program on a fresh X server (Xvfb, 1280x1024) on the xcb platform, with a window
# manager or without one. Usage: under-x.sh none|openbox PROGRAM [ARGS...]
set -euo pipefail
manager=$1
shift
export QT_QPA_PLATFORM=xcb
# Settings (the main window's place) of a run never come from the user's own.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
if [[ "$manager" == none ]]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  exit
fi
# With a window manager: started first, given a moment to take the screen, ended after.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" > /dev/null 2>&1 &
  manager=$!
  sleep 1
  status=0
  "$@" || status=$?
  kill "$manager" 2> /dev/null || true
  exit "$status"' "$manager" "$@"
