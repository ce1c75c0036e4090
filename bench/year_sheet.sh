#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A year on one sheet against two months' pages, whole processes, for each
# format: `monthpage-render --sheet year 2027 all FILE` and
# `monthpage-render 2027 1-2 FILE` (a file a page, or one PDF), run in turn
# A B B A A B ... so both see the same machine, each into a folder emptied
# before the run, with only PATH in the environment.
#
#   bench/year_sheet.sh [BUILD_DIR] [RUNS] [FORMATS]   (default: build, 60, "png bmp pdf")
#
# Prints, for each format, each command's median wall and CPU time and the
# medians of the RUNS paired ratios (sheet / two pages) of both, with their
# quartiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-60}
formats=${3:-png bmp pdf}
[[ -x $build/monthpage-render ]] || { echo "year_sheet.sh: no $build/monthpage-render (build it first)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$build" "$out" "$runs" $formats <<'PY'
import os, shutil, statistics, subprocess, sys, time
build, out, runs, formats = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
render = f"{build}/monthpage-render"
env = {"PATH": os.environ["PATH"]}

def once(command, folder):
    """Wall and CPU (user + system) seconds of one run into an emptied folder."""
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"year_sheet.sh: {' '.join(command)} exited {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime

for fmt in formats:
    pages = "two.pdf" if fmt == "pdf" else f"two-%m.{fmt}"
    commands = {
        "sheet": [render, "--sheet", "year", "2027", "all", f"{out}/sheet/year.{fmt}"],
        "pages": [render, "2027", "1-2", f"{out}/pages/{pages}"],
    }
    folders = {"sheet": f"{out}/sheet", "pages": f"{out}/pages"}
    for _ in range(5):  # warm-up: the libraries and fonts in the page cache
        for name in commands:
            once(commands[name], folders[name])
    times = {"sheet": [], "pages": []}
    for i in range(runs):
        order = ("sheet", "pages") if i % 2 == 0 else ("pages", "sheet")
        for name in order:
            times[name].append(once(commands[name], folders[name]))
    print(f"{fmt}:")
    for name in ("sheet", "pages"):
        print(f"  {name:6s} wall median {statistics.median(t[0] for t in times[name]) * 1e3:6.1f} ms"
              f"   CPU median {statistics.median(t[1] for t in times[name]) * 1e3:6.1f} ms")
    for what, k in (("wall", 0), ("CPU", 1)):
        ratios = [s[k] / p[k] for s, p in zip(times["sheet"], times["pages"]) if p[k] > 0]
        q = statistics.quantiles(ratios, n=4)
        print(f"  sheet / two pages, {what}, median of {len(ratios)} paired ratios: "
              f"{statistics.median(ratios):.3f}  (quartiles {q[0]:.3f}-{q[2]:.3f})")
PY
