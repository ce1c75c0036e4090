#!/bin/sh
# SPDX-License-Identifier: MIT
# Key-to-page time of the window: from the release of the key that presses
# "ok" to the page being on the screen, for the first calendar command after
# start and for later ones (new, then ok again).
#
#   bench/key_to_page.sh [MONTHPAGE] [STARTS] [LATER]
#
# MONTHPAGE: the program (default build/monthpage, a Release build).
# STARTS: fresh program starts (default 5); LATER: later commands in each
# (default 5). SCALE (environment, default 1): the screen's scale factor, as
# a desktop at 200 % sets it (QT_SCALE_FACTOR); the page is then drawn for
# that many device pixels per window pixel. Runs on its own Xvfb (1280 x
# 1024, or 2600 x 1800 above scale 1, so the window never needs moving),
# started and stopped by its pid. Needs Xvfb, xdotool and a C
# compiler with the X11 headers; bench/key_to_page_probe.c does the timing.
# Prints each time, then the median of the first and of the later commands.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/monthpage}
scale=${SCALE:-1}
screen=1280x1024
[ "$scale" = 1 ] || screen=2600x1800
# A window position times the scale, to the nearest device pixel.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
starts=${2:-5}
later=${3:-5}

for tool in Xvfb xdotool cc; do
  command -v "$tool" >/dev/null || { echo "key_to_page.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "key_to_page.sh: no program at $program" >&2; exit 1; }

. "$here/../scripts/xvfb.sh"
work=$(mktemp -d /tmp/key_to_page.XXXXXX)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

cc -O2 -o "$work/probe" "$here/key_to_page_probe.c" -lX11 -l:libXtst.so.6

xvfb_start "$screen" "$work"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

# Everything below waits for what the screen shows before it goes on; the
# short sleeps only let a person-paced sequence settle and are not timed.
first_times=""
later_times=""
i=0
while [ "$i" -lt "$starts" ]; do
  i=$((i + 1))
  "$program" &
  app=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^monthpage calendar$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - $(px 172)))
  page_x=$((X + $(px 70)))
  page_y=$((Y + menu + $(px 10)))
  # Year and month by mouse and keyboard, then Tab to "ok".
  xdotool mousemove --window "$window" "$(px 130)" $((menu + $(px 46))) click 1
  until [ "$(xdotool getwindowfocus)" = "$window" ]; do sleep 0.02; done
  xdotool key ctrl+a type 2008
  xdotool key Tab ctrl+a type 2
  xdotool key Tab
  sleep 0.5
  t=$("$work/probe" "$page_x" "$page_y")
  echo "start $i: first command $t ms"
  first_times="$first_times $t"
  j=0
  while [ "$j" -lt "$later" ]; do
    j=$((j + 1))
    xdotool key ctrl+n
    sleep 0.3
    xdotool key Tab Tab
    sleep 0.2
    t=$("$work/probe" "$page_x" "$page_y")
    echo "start $i: later command $j $t ms"
    later_times="$later_times $t"
  done
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
done

median() { printf '%s\n' $1 | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "first command: median $(median "$first_times") ms over $starts starts"
echo "later commands: median $(median "$later_times") ms over $((starts * later))"
