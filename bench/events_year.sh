#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What events cost a whole run: a year of pages as one PDF without events and
# with a 2,000-event calendar (half of them recurring, bench/make_calendar.py),
# timed side by side by hyperfine (both in one call, after warm-ups), with
# only PATH in the environment.
#
#   bench/events_year.sh [BUILD_DIR] [RUNS]      (default: build, 30)
#
# Prints each command's median wall time and mean CPU time (user + system) and
# the ratio with events : without. The first run also loads libical (and ICU,
# GLib, Berkeley DB with it) through the events module; the second never does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-30}
render=$(cd "$build" && pwd)/monthpage-render
command -v hyperfine >/dev/null || { echo "events_year.sh: needs hyperfine" >&2; exit 2; }
[[ -x $render ]] || { echo "events_year.sh: no $render (build it first)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/bench/make_calendar.py" 2000 2027 >"$out/calendar.ics"
cd "$out"
env -i PATH="$PATH" hyperfine -N --warmup 5 --runs "$runs" --export-json "$out/events.json" \
  "$render 2027 all $out/plain.pdf" \
  "$render --events $out/calendar.ics --timezone Europe/Berlin 2027 all $out/events.pdf" >/dev/null

python3 - "$out/events.json" <<'PY'
import json, sys
plain, events = json.load(open(sys.argv[1]))["results"]
def cpu(r):  # hyperfine reports user and system time as means over the runs
    return r["user"] + r["system"]
for name, r in (("year PDF, no events", plain), ("year PDF, 2,000 events", events)):
    print(f"{name:24s} wall median {r['median'] * 1e3:6.1f} ms   cpu mean {cpu(r) * 1e3:6.1f} ms")
print(f"events : none   wall {events['median'] / plain['median']:.2f}   cpu {cpu(events) / cpu(plain):.2f}")
PY
