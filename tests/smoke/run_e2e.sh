#!/usr/bin/env bash
# Drives the real program on a private X server with real mouse events and
# checks the board by its pixels (mouse_road.py); ends it through 退出, starts
# it again and ends it through the close box, each time with exit code 0. The
# screenshots stay in $QUORVANE_E2E_SHOTS when it is set, else in a temporary
# folder kept only when the road fails.
set -euo pipefail
program=$1
shots=${QUORVANE_E2E_SHOTS:-}
keep=1
if [ -z "$shots" ]; then
  shots=$(mktemp -d)
  keep=0
fi
mkdir -p "$shots"
export -n QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# No window manager: the window's position is its client area's.
if timeout 80 xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$(dirname "$0")/mouse_road.py" "$program" "$shots"; then
  [ "$keep" = 1 ] || rm -rf "$shots"
else
  echo "screenshots kept in $shots" >&2
  exit 1
fi
