#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One page against the yardstick: `monthpage-render 2008 2 FILE` and
# monthpage-yardstick (bench/yardstick.cpp, the smallest Qt program doing the
# same work, which writes the same bytes), run in turn A B B A A B ... so both
# see the same machine, each into a file removed before the run, with only
# PATH in the environment. Both flush the file and its folder to the disk
# (the renderer also writes through a temporary name and renames it).
#
#   bench/yardstick.sh [BUILD_DIR] [RUNS]      (default: build, 60)
#
# Prints each program's median wall time and the median of the RUNS paired
# ratios renderer / yardstick, with their quartiles and extremes. Set TMPDIR to
# choose the disk.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-60}
for program in monthpage-render monthpage-yardstick; do
  [[ -x $build/$program ]] || { echo "yardstick.sh: no $build/$program (build it first)" >&2; exit 2; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$build" "$out" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
build, out, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
commands = {
    "renderer": [f"{build}/monthpage-render", "2008", "2", f"{out}/render.bmp"],
    "yardstick": [f"{build}/monthpage-yardstick", f"{out}/yardstick.bmp"],
}
env = {"PATH": os.environ["PATH"]}

def once(name):
    target = commands[name][-1]
    if os.path.exists(target):
        os.remove(target)
    start = time.perf_counter()
    done = subprocess.run(commands[name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    took = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"yardstick.sh: {name} exited {done.returncode}")
    return took

for _ in range(5):  # warm-up: the libraries and fonts in the page cache
    once("renderer"); once("yardstick")
times = {"renderer": [], "yardstick": []}
ratios = []
for i in range(runs):
    order = ("renderer", "yardstick") if i % 2 == 0 else ("yardstick", "renderer")
    took = {name: once(name) for name in order}
    for name in took:
        times[name].append(took[name])
    ratios.append(took["renderer"] / took["yardstick"])
with open(f"{out}/render.bmp", "rb") as a, open(f"{out}/yardstick.bmp", "rb") as b:
    same = a.read() == b.read()
q = statistics.quantiles(ratios, n=4)
for name in ("renderer", "yardstick"):
    print(f"{name:10s} wall median {statistics.median(times[name]) * 1e3:6.1f} ms")
print(f"renderer / yardstick, median of {runs} paired ratios: {statistics.median(ratios):.3f}"
      f"  (quartiles {q[0]:.3f}-{q[2]:.3f}, min {min(ratios):.3f}, max {max(ratios):.3f})")
print("the two BMPs are " + ("identical" if same else "DIFFERENT"))
PY
