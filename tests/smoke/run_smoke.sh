#!/usr/bin/env bash
# Starts the real program on a private X server and waits for its window: the example
# document beside it must load without a message box holding the window back.
set -euo pipefail
program=$1
export -n QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & pid=$!
  for _ in $(seq 1 100); do
    if xdotool search --onlyvisible --name "Vantoril" >/dev/null 2>&1; then
      kill $pid; wait $pid 2>/dev/null || true
      echo "window found"; exit 0
    fi
    kill -0 $pid 2>/dev/null || { echo "program exited early"; exit 1; }
    sleep 0.1
  done
  kill $pid; echo "no window within 10 s"; exit 1
' "$program"
