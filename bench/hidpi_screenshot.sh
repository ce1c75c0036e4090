#!/bin/sh
# SPDX-License-Identifier: MIT
# The window on a screen at 200 %, as README shows it: the page drawn for the
# screen's pixels beside Qt's own widgets.
#
#   bench/hidpi_screenshot.sh [MONTHPAGE] [OUTPUT]
#
# MONTHPAGE: the program (default build/monthpage). OUTPUT: the PNG to write
# (default data/screenshots/window-scale2.png). Runs the program on its own
# Xvfb with QT_SCALE_FACTOR=2, types 2008 and 2, presses "ok" and takes the
# window (menu bar and client area, no frame: there is no window manager)
# with ImageMagick's import. Xvfb and the program are started and stopped by
# their pids. Needs Xvfb, xdotool and import.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/monthpage}
output=${2:-$here/../data/screenshots/window-scale2.png}
scale=2

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "hidpi_screenshot.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "hidpi_screenshot.sh: no program at $program" >&2; exit 1; }

work=$(mktemp -d /tmp/hidpi_screenshot.XXXXXX)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -screen 0 2600x1800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale HOME="$work" \
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

"$program" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^monthpage calendar$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
input_width=$WIDTH
menu=$((HEIGHT - 172 * scale))
# The year field, then Tab to the month field and to "ok".
xdotool mousemove --window "$window" $((130 * scale)) $((menu + 46 * scale)) click 1
until [ "$(xdotool getwindowfocus)" = "$window" ]; do sleep 0.02; done
xdotool key ctrl+a type 2008
xdotool key Tab ctrl+a type 2
xdotool key Tab space
# The page state is wider; then give the page a moment to reach the screen.
while eval "$(xdotool getwindowgeometry --shell "$window")" && [ "$WIDTH" = "$input_width" ]; do
  sleep 0.05
done
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
kill "$app"
wait "$app" 2>/dev/null || true
app=""
echo "hidpi_screenshot.sh: wrote $output (${WIDTH}x${HEIGHT})"
