#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the pictures of monthpage that the README and the AppStream metainfo
# show, with the programs themselves:
#   data/screenshots/window.png         the window showing February 2008,
#                                       opened on a private X server and
#                                       typed into as a person would
#   data/screenshots/window-scale2.png  the same on a screen at 200 %
#   data/screenshots/year-pdf.png       the first page of monthpage-render's
#                                       PDF of the year 2027, at twice the
#                                       screen's scale
#   data/screenshots/year-sheet.png     2027 on one A4 sheet (--sheet year),
#                                       weeks from Monday with ISO numbers and
#                                       the holidays of the test calendar
#                                       marked and listed, at the screen's scale
# Run it after scripts/build.sh; it needs Xvfb, xdotool, ImageMagick (import)
# and poppler-utils (pdftoppm), all in scripts/packages-test.txt. The pixels
# follow the installed fonts: DejaVu Sans (fonts-dejavu-core) gives the
# committed ones.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "${0%/*}/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/data/screenshots"
for tool in Xvfb xdotool import pdftoppm; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is not installed" >&2; exit 1; }
done
for program in monthpage monthpage-render; do
  [[ -x $build/$program ]] || { echo "screenshots.sh: no $build/$program; run scripts/build.sh" >&2; exit 1; }
done

source "$root/scripts/xvfb.sh"
work=$(mktemp -d)
stop() {
  local status=$?
  set +e
  xvfb_stop
  rm -rf "$work"
  exit "$status"
}
trap stop EXIT

# A PNG written without a time stamp, so an unchanged picture gives the same bytes.
keep() { convert "$1" -strip -define png:exclude-chunks=date,time "$2"; }

# window_picture SCALE SCREEN OUTPUT: the window showing February 2008 on a
# private X server of SCREEN pixels with QT_SCALE_FACTOR=SCALE (a whole
# number), and a home of its own so no saved setting of yours shows. Each
# picture gets a server of its own, ended by its pid.
window_picture() {
  local scale=$1 screen=$2 output=$3
  xvfb_start "$screen" "$work" || exit 1
  mkdir -p "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  (
    export QT_QPA_PLATFORM=xcb HOME="$work" \
           XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 \
           QT_SCALE_FACTOR=$scale
    unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    "$build/monthpage" 2>/dev/null &
    local app=$!
    trap 'kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true' EXIT
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^monthpage calendar$' | head -n 1)
    [[ -n $window ]] || { echo "screenshots.sh: the window did not appear" >&2; exit 1; }
    geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
    geometry
    local input_width=$WIDTH
    # The fields lie in a client area 172 window pixels high under the menu
    # bar: click the year field, type, Tab to the month, type, Tab to "ok" and
    # press Space.
    xdotool mousemove --window "$window" $((130 * scale)) $((HEIGHT - (172 - 46) * scale)) click 1
    for _ in $(seq 200); do [[ $(xdotool getwindowfocus) == "$window" ]] && break; sleep 0.05; done
    xdotool key ctrl+a type --delay 20 2008
    xdotool key Tab ctrl+a type --delay 20 2
    xdotool key Tab space
    for _ in $(seq 200); do geometry; [[ $WIDTH != "$input_width" ]] && break; sleep 0.05; done
    [[ $WIDTH != "$input_width" ]] || { echo "screenshots.sh: the page did not appear" >&2; exit 1; }
    # Let the resized window paint its page before it is read.
    sleep 1
    import -window "$window" "$work/window.png"
  )
  keep "$work/window.png" "$output"
  xvfb_stop
}

window_picture 1 1024x768 "$out/window.png"
# A screen at 200 %: the page drawn for the screen's pixels beside Qt's widgets.
window_picture 2 2600x1800 "$out/window-scale2.png"

"$build/monthpage-render" 2027 all "$work/year.pdf"
pdftoppm -png -r 192 -f 1 -l 1 -singlefile "$work/year.pdf" "$work/year"
keep "$work/year.png" "$out/year-pdf.png"

"$build/monthpage-render" --sheet year --week-start mon --week-numbers iso \
  --events "$root/tests/events/data/holidays.ics" --timezone UTC 2027 all "$work/sheet.pdf"
pdftoppm -png -r 96 -singlefile "$work/sheet.pdf" "$work/sheet"
keep "$work/sheet.png" "$out/year-sheet.png"

for picture in "$out/window.png" "$out/window-scale2.png" "$out/year-pdf.png" "$out/year-sheet.png"; do
  echo "${picture#"$root"/}: $(identify -format '%w x %h' "$picture")"
done
