#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a Wayland desktop the window must run as a native Wayland client when
# Qt's Wayland plugin is installed, not through XWayland. Starts a headless
# Weston of its own (its own runtime folder and socket, never the desktop's),
# opens the window there with the wayland platform and reads the protocol log:
# a top-level surface titled "monthpage calendar" whose app id names the
# desktop entry. Then ends the window and the compositor.
#   wayland_window_test.sh MONTHPAGE APP_ID
set -uo pipefail
monthpage=$1 id=$2
source "${BASH_SOURCE[0]%/*}/common.sh"

weston=
program=
stop() {
  [[ -n $program ]] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [[ -n $weston ]] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  cleanup
}
trap stop EXIT

runtime="$scratch/runtime"
mkdir -p "$runtime" "$scratch/config"
chmod 700 "$runtime"
# Nothing of the session this runs in may leak in: no X display to fall back
# to, no other compositor.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$runtime" HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"

socket=monthpage-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --no-config --log="$scratch/weston.log" >/dev/null 2>&1 &
weston=$!
for _ in $(seq 200); do [[ -S $runtime/$socket ]] && break; sleep 0.05; done
[[ -S $runtime/$socket ]] || { fail "weston did not start:"$'\n'"$(cat "$scratch/weston.log")"; finish; }

WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  "$monthpage" >"$scratch/out" 2>"$scratch/log" &
program=$!

# WAYLAND_DEBUG logs each request the client sends as
#   [time]  -> xdg_toplevel@N.set_title("…")
# The window is shown once, after the compositor configured the top-level, the
# client attaches a buffer of pixels to a surface.
title='-> xdg_toplevel@[0-9]+\.set_title\("monthpage calendar"\)'
shown='-> wl_surface@[0-9]+\.attach\(wl_buffer@'
seen() { grep -qE -- "$1" "$scratch/log"; }
for _ in $(seq 300); do
  seen "$title" && seen "$shown" && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
said() { grep -v '^\[' "$scratch/log" | tail -n 20; }
if ! seen "$title"; then
  fail "no top-level surface titled 'monthpage calendar'; the program said:"$'\n'"$(said)"
  finish
fi
seen "$shown" || fail "the window never attached a buffer to its surface; the program said:"$'\n'"$(said)"
seen "xdg_toplevel@[0-9]+\.set_app_id\(\"$id\"\)" ||
  fail "the top-level's app id is not $id:"$'\n'"$(grep -E 'set_app_id' "$scratch/log")"

# Still running once shown, and it ends on SIGTERM like any desktop program.
sleep 0.5
if kill -0 "$program" 2>/dev/null; then
  kill "$program"
  wait "$program"
  status=$?
  program=
  [[ $status -eq 143 || $status -eq 0 ]] || fail "monthpage ended with status $status on SIGTERM"
else
  wait "$program"
  fail "monthpage ended by itself with status $? while shown"
  program=
fi
# Anything the program printed beside the protocol log: a warning such as a
# failed plugin or a lost connection.
others=$(grep -vE '^\[ *[0-9]+\.[0-9]+\] ' "$scratch/log" | grep -v '^$')
[[ -z $others ]] || fail "the program printed:"$'\n'"$others"

finish
