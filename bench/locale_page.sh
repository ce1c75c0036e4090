#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A page in another language against the plain page, whole processes:
# `monthpage-render 2008 2 FILE` and the same with --locale LOCALE
# --week-start locale --week-numbers iso, run in turn A B B A A B ... so both
# see the same machine, each into a file removed before the run, with only
# PATH in the environment.
#
#   bench/locale_page.sh [BUILD_DIR] [RUNS] [LOCALE]   (default: build, 60, de_DE)
#
# Prints each command's median wall and CPU time, and the medians of the RUNS
# paired ratios (language / plain) of both, with their quartiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-60}
locale=${3:-de_DE}
[[ -x $build/monthpage-render ]] || { echo "locale_page.sh: no $build/monthpage-render (build it first)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$build" "$out" "$runs" "$locale" <<'PY'
import os, statistics, subprocess, sys, time
build, out, runs, locale = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
render = f"{build}/monthpage-render"
commands = {
    "plain": [render, "2008", "2", f"{out}/plain.bmp"],
    "language": [render, "--locale", locale, "--week-start", "locale", "--week-numbers", "iso",
                 "2008", "2", f"{out}/language.bmp"],
}
env = {"PATH": os.environ["PATH"]}

def once(name):
    """Wall and CPU (user + system) seconds of one run."""
    target = commands[name][-1]
    if os.path.exists(target):
        os.remove(target)
    start = time.perf_counter()
    child = subprocess.Popen(commands[name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"locale_page.sh: {name} exited {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime

for _ in range(5):  # warm-up: the libraries, fonts and locale data in the page cache
    once("plain"); once("language")
times = {"plain": [], "language": []}
for i in range(runs):
    order = ("plain", "language") if i % 2 == 0 else ("language", "plain")
    took = {name: once(name) for name in order}
    for name in took:
        times[name].append(took[name])
for name in ("plain", "language"):
    print(f"{name:9s} wall median {statistics.median(t[0] for t in times[name]) * 1e3:6.1f} ms"
          f"   CPU median {statistics.median(t[1] for t in times[name]) * 1e3:6.1f} ms")
for what, k in (("wall", 0), ("CPU", 1)):
    ratios = [l[k] / p[k] for l, p in zip(times["language"], times["plain"])]
    q = statistics.quantiles(ratios, n=4)
    print(f"{locale} / plain, {what}, median of {runs} paired ratios: {statistics.median(ratios):.3f}"
          f"  (quartiles {q[0]:.3f}-{q[2]:.3f})")
PY
