#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry's StartupWMClass must be the class the window really gets,
# or docks and task bars show the window apart from its launcher. Opens the
# window on a private X server and reads WM_CLASS back.
#   window_class_test.sh MONTHPAGE DESKTOP_FILE
set -uo pipefail
monthpage=$1 desktop=$2
source "${BASH_SOURCE[0]%/*}/common.sh"

xvfb=
program=
stop() {
  [[ -n $program ]] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  cleanup
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.05; done
[[ -s $scratch/display ]] || { fail "Xvfb did not start"; finish; }
export DISPLAY=":$(<"$scratch/display")" QT_QPA_PLATFORM=xcb
mkdir -p "$scratch/home/config" "$scratch/home/runtime"
chmod 700 "$scratch/home/runtime"
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_RUNTIME_DIR="$scratch/home/runtime" \
  "$monthpage" 2>/dev/null &
program=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^monthpage calendar$' | head -n 1)
[[ -n $window ]] || { fail "no visible window titled 'monthpage calendar'"; finish; }
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $class && $class == "$wanted" ]] ||
  fail "the window's class is '$class', the desktop entry says StartupWMClass=$wanted"

finish
