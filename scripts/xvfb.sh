# SPDX-License-Identifier: MIT
# A private X server (Xvfb) for scripts and tests, sourced by sh or bash:
#   . scripts/xvfb.sh
#   xvfb_start WIDTHxHEIGHT FOLDER   starts Xvfb on the first free display with
#                                    one 24-bit screen of that size, no TCP,
#                                    and exports DISPLAY; FOLDER (which must
#                                    exist) receives the display number.
#                                    Returns 1, with a message, when it fails.
#                                    The server does not reset when its last
#                                    client leaves: a reset takes the display
#                                    away for a moment, and a program started
#                                    just after another one ended would miss it.
#   xvfb_stop                        ends that server by its pid and waits.
# xvfb_pid holds the server's pid while it runs; call xvfb_stop from the
# script's exit trap too. One server at a time.
xvfb_pid=

xvfb_start() {
  rm -f "$2/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$2/display" 2>/dev/null &
  xvfb_pid=$!
  # About 0.2 s on an idle machine; the server writes its number when ready.
  xvfb_tries=0
  until [ -s "$2/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$xvfb_tries" -ge 400 ]; then
      echo "Xvfb -screen 0 $1x24 did not start" >&2
      xvfb_stop
      return 1
    fi
    xvfb_tries=$((xvfb_tries + 1))
    sleep 0.05
  done
  DISPLAY=":$(cat "$2/display")"
  export DISPLAY
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
