#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry's StartupWMClass must be the class the window really gets,
# or docks and task bars show the window apart from its launcher. Opens the
# window on a private X server and reads WM_CLASS back.
#   window_class_test.sh MONTHPAGE DESKTOP_FILE
set -uo pipefail
monthpage=$1 desktop=$2
source "${BASH_SOURCE[0]%/*}/common.sh"
source "${BASH_SOURCE[0]%/*}/../../scripts/xvfb.sh"

program=
stop() {
  [[ -n $program ]] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  xvfb_stop
  cleanup
}
trap stop EXIT

xvfb_start 1024x768 "$scratch" || { fail "Xvfb did not start"; finish; }
export QT_QPA_PLATFORM=xcb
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
