#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a page costs once monthpage-render has started: a whole process that
# writes one PNG against one that writes a year of twelve, timed side by side
# by hyperfine (interleaved is not offered, so both run in one call, after
# warm-ups), with only PATH in the environment.
#
#   bench/render_year.sh [BUILD_DIR] [RUNS]      (default: build, 40)
#
# Prints each command's median wall time and mean CPU time (user + system), the
# ratio year : page, and the marginal cost of a page, (year - page) / 11.
# Each run writes into a fresh folder under TMPDIR (so each save is a real
# new file, as a user's would be); set TMPDIR=/dev/shm to leave out the disk.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-40}
render=$(cd "$build" && pwd)/monthpage-render
command -v hyperfine >/dev/null || { echo "render_year.sh: needs hyperfine" >&2; exit 2; }
[[ -x $render ]] || { echo "render_year.sh: no $render (build it first)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$out"
# Before each run, an empty folder, so no run replaces the files of the last.
env -i PATH="$PATH" hyperfine -N --warmup 5 --runs "$runs" --export-json "$out/year.json" \
  --prepare "sh -c 'rm -rf $out/w && mkdir $out/w'" \
  "$render 2027 1 $out/w/page.png" \
  "$render 2027 all $out/w/cal-%m.png" >/dev/null

python3 - "$out/year.json" <<'PY'
import json, sys
page, year = json.load(open(sys.argv[1]))["results"]
def cpu(r):  # hyperfine reports user and system time as means over the runs
    return r["user"] + r["system"]
for name, r in (("one page  (2027 1 page.png)", page), ("a year    (2027 all cal-%m.png)", year)):
    print(f"{name:34s} wall median {r['median'] * 1e3:6.1f} ms   cpu mean {cpu(r) * 1e3:6.1f} ms")
print(f"year : page   wall {year['median'] / page['median']:.2f}   cpu {cpu(year) / cpu(page):.2f}")
print(f"marginal page wall {(year['median'] - page['median']) / 11 * 1e3:.2f} ms"
      f"   cpu {(cpu(year) - cpu(page)) / 11 * 1e3:.2f} ms")
PY
