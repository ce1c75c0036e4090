#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs monthpage: installs the missing build packages, builds the two programs,
# then opens the window. With no display to open it on, draws this month's page
# into a BMP file instead. Prints errors and one final line, nothing else.
set -euo pipefail
root=$(cd "${0%/*}/.." && pwd)
"$root/scripts/install-deps.sh" build
"$root/scripts/build.sh"

if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  echo "Opening monthpage on display $DISPLAY"
  exec "$root/build/monthpage"
fi
# A Wayland desktop with no X server beside it: Qt's Wayland plugin opens the
# window there.
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
  socket=$WAYLAND_DISPLAY
  [[ $socket == /* ]] || socket="${XDG_RUNTIME_DIR:-}/$socket"
  if [[ -S $socket ]]; then
    echo "Opening monthpage on Wayland display $WAYLAND_DISPLAY"
    exec "$root/build/monthpage"
  fi
fi

year=$(date +%Y)
month=$(date +%m)
file="$root/build/monthpage-$year-$month.bmp"
"$root/build/monthpage-render" "$year" "$((10#$month))" "$file"
echo "No display found: drew $year-$month with monthpage-render into $file"
