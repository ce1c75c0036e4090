#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time from ./scripts/run.sh to monthpage's window on screen, on a private X
# server. The first launch builds whatever is missing; the later ones are what
# a user waits for when nothing changed, reported as their median.
#   bench/launch.sh [LATER_RUNS]    (default 7)
# Needs Xvfb and xdotool (scripts/packages-test.txt). Runs run.sh of the
# checkout it belongs to, so in a fresh clone the first figure is the clone's
# first launch.
set -euo pipefail
root=$(cd "${0%/*}/.." && pwd)
runs=${1:-7}

source "$root/scripts/xvfb.sh"
scratch=$(mktemp -d)
program=
stop() {
  if [[ -n $program ]]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
  xvfb_stop
  rm -rf "$scratch"
}
trap stop EXIT

xvfb_start 1024x768 "$scratch"
mkdir -p -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

# One launch: seconds until the window is visible. run.sh ends by exec'ing
# monthpage, so its pid is the window's, and the window is closed by it.
launch() {
  local start end window
  start=$(date +%s.%N)
  "$root/scripts/run.sh" >"$scratch/run.log" 2>&1 &
  program=$!
  # xdotool's own --sync looks only every half second; a 20 ms poll keeps
  # that out of the figure.
  window=
  while kill -0 "$program" 2>/dev/null && [[ -z $window ]]; do
    window=$(xdotool search --onlyvisible --name '^monthpage calendar$' 2>/dev/null | head -n 1)
    [[ -n $window ]] || sleep 0.02
  done
  end=$(date +%s.%N)
  if [[ -z $window ]]; then
    cat "$scratch/run.log" >&2
    echo "launch.sh: no window appeared" >&2
    exit 1
  fi
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
  awk "BEGIN { print $end - $start }"
}

first=$(launch)
printf 'first launch: %.2f s; run.sh printed %d line(s): %s\n' "$first" \
  "$(wc -l <"$scratch/run.log")" "$(tail -n 1 "$scratch/run.log")"
times=()
for _ in $(seq "$runs"); do times+=("$(launch)"); done
sorted=$(printf '%s\n' "${times[@]}" | sort -g)
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
printf 'later launches: median %.2f s of %d (%s)\n' "$median" "$runs" \
  "$(printf '%.2f ' $sorted | sed 's/ $//')"
