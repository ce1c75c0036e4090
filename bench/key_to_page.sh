#!/bin/sh
# SPDX-License-Identifier: MIT
# Key-to-page time of the window: from the release of the key that presses
# "ok" to the page being on the screen, for the first calendar command after
# start and for later ones (new, then ok again).
#
#   bench/key_to_page.sh [--events FILE] [MONTHPAGE] [STARTS] [LATER]
#
# MONTHPAGE: the program (default build/monthpage, a Release build).
# STARTS: fresh program starts (default 5); LATER: later commands in each
# (default 5). SCALE (environment, default 1): the screen's scale factor, as
# a desktop at 200 % sets it (QT_SCALE_FACTOR); the page is then drawn for
# that many device pixels per window pixel. MONTHS (environment): what the
# later commands show: "same" (the default) February 2008 again, "each" the
# next month each time (March, April, ..), "far" February of a year seven
# years on each time (2015, 2022, ..). Runs on its own Xvfb (1280 x
# 1024, or 2600 x 1800 above scale 1, so the window never needs moving),
# started and stopped by its pid. Needs Xvfb, xdotool and a C
# compiler with the X11 headers; bench/key_to_page_probe.c does the timing.
# Prints each time, then the median of the first and of the later commands.
#
# With --events FILE, every start is a pair: the program without events and
# with --events FILE --timezone Europe/Berlin, one after the other (which
# goes first alternates from pair to pair), so that both are timed on the
# machine as it was at that moment. Printed then: each one's medians and the
# median of the paired ratios with : without (for the first command, the
# pair's two first commands; for later ones, the two starts' medians).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
events=""
if [ "${1:-}" = --events ]; then
  [ -r "${2:-}" ] || { echo "key_to_page.sh: --events needs a readable calendar file" >&2; exit 1; }
  events=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  shift 2
fi
program=${1:-$here/../build/monthpage}
scale=${SCALE:-1}
months=${MONTHS:-same}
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
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null || true
  fi
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

cc -O2 -o "$work/probe" "$here/key_to_page_probe.c" -lX11 -l:libXtst.so.6

xvfb_start "$screen" "$work"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

# One start of the program with the arguments given, its first command and
# LATER more; sets first (ms) and later_list (ms, blank-separated). Everything
# waits for what the screen shows before it goes on; the short sleeps only
# let a person-paced sequence settle and are not timed.
one_start() {
  "$program" "$@" &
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
  first=$("$work/probe" "$page_x" "$page_y")
  later_list=""
  j=0
  while [ "$j" -lt "$later" ]; do
    j=$((j + 1))
    xdotool key ctrl+n
    sleep 0.3
    if [ "$months" = each ]; then
      xdotool key Tab ctrl+a type $((j % 12 + 2))
      xdotool key Tab
    elif [ "$months" = far ]; then
      xdotool key ctrl+a type $((2008 + 7 * j))
      xdotool key Tab Tab
    else
      xdotool key Tab Tab
    fi
    sleep 0.2
    later_list="$later_list $("$work/probe" "$page_x" "$page_y")"
  done
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
}

median() { printf '%s\n' $1 | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

first_times=""
later_times=""
event_first_times=""
event_later_times=""
first_ratios=""
later_ratios=""
i=0
while [ "$i" -lt "$starts" ]; do
  i=$((i + 1))
  if [ -z "$events" ]; then
    one_start
    echo "start $i: first command $first ms, later commands$later_list ms"
    first_times="$first_times $first"
    later_times="$later_times$later_list"
    continue
  fi
  for turn in 1 2; do
    if [ $(( (i + turn) % 2 )) -eq 0 ]; then
      one_start
      plain_first=$first
      plain_later=$later_list
      echo "pair $i, without events: first command $first ms, later commands$later_list ms"
    else
      one_start --events "$events" --timezone Europe/Berlin
      with_first=$first
      with_later=$later_list
      echo "pair $i, with events: first command $first ms, later commands$later_list ms"
    fi
  done
  first_times="$first_times $plain_first"
  later_times="$later_times$plain_later"
  event_first_times="$event_first_times $with_first"
  event_later_times="$event_later_times$with_later"
  first_ratios="$first_ratios $(ratio "$with_first" "$plain_first")"
  later_ratios="$later_ratios $(ratio "$(median "$with_later")" "$(median "$plain_later")")"
done

if [ -z "$events" ]; then
  echo "first command: median $(median "$first_times") ms over $starts starts"
  echo "later commands: median $(median "$later_times") ms over $((starts * later))"
else
  echo "without events: first command median $(median "$first_times") ms, later $(median "$later_times") ms"
  echo "with $(basename "$events"): first command median $(median "$event_first_times") ms, later $(median "$event_later_times") ms"
  echo "with : without, median of $starts pairs: first command $(median "$first_ratios"), later commands $(median "$later_ratios")"
fi
