#!/usr/bin/env bash
# Runs monthpage: installs what is missing, builds, then opens the window. With
# no display to open it on, draws this month's page into a BMP file instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  exec "$root/build/monthpage"
fi

year=$(date +%Y)
month=$(date +%m)
file="$root/build/monthpage-$year-$month.bmp"
"$root/build/monthpage-render" "$year" "$((10#$month))" "$file"
echo "No display found: drew $year-$month with monthpage-render into $file"
