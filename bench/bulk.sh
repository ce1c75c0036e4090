#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a page costs in bulk against what drawing it costs: the marginal page
# of a 10,000-page PNG run (years 1000 to 1832, every month: 9,996 files) and
# of a 1,200-page PDF (2000 to 2099), each as (long run - one-page run) /
# (pages - 1), divided by DrawPage/2008 of monthpage-bench (drawing one page
# on the image canvas, in process). Every round runs the benchmark and the
# four renderer runs one after another, so each ratio is taken on the machine
# as it was in that round; the median over the rounds is printed with the
# extremes. Times are CPU (user + system) of the finished process, and wall;
# peak memory is the long PNG run's largest resident size.
#
#   bench/bulk.sh [BUILD_DIR] [ROUNDS]      (default: build, 5)
#
# Files go into a fresh folder under TMPDIR, emptied before each run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-5}
for program in monthpage-render monthpage-bench; do
  [[ -x $build/$program ]] || { echo "bulk.sh: no $build/$program (build it first)" >&2; exit 2; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$build" "$out" "$rounds" <<'PY'
import json, os, shutil, statistics, subprocess, sys, time
build, out, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
render = f"{build}/monthpage-render"
env = {"PATH": os.environ["PATH"]}

def run(args):
    """CPU seconds, wall seconds and peak resident MiB of one renderer run."""
    folder = f"{out}/w"
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    start = time.perf_counter()
    child = subprocess.Popen([render] + [a.replace("OUT", folder) for a in args], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"bulk.sh: {' '.join(args)} failed: {child.stderr.read().decode()}")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024

def draw_page():
    """DrawPage/2008 in seconds, CPU time per page."""
    result = subprocess.run([f"{build}/monthpage-bench", "--benchmark_filter=^DrawPage/2008$",
                             "--benchmark_min_time=0.5", "--benchmark_format=json"],
                            env=dict(env, QT_QPA_PLATFORM="offscreen"), capture_output=True, check=True)
    b = json.loads(result.stdout)["benchmarks"][0]
    return b["cpu_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]]

jobs = {
    "png": (["1000", "1", "OUT/page.png"], ["1000:1832", "all", "OUT/%y-%m.png"], 9996),
    "pdf": (["2000", "1", "OUT/page.pdf"], ["2000:2099", "all", "OUT/year.pdf"], 1200),
}
rows = {name: {"cpu": [], "wall": [], "cpu_ratio": [], "wall_ratio": []} for name in jobs}
draws, peaks = [], []
for _ in range(rounds):
    draw = draw_page()
    draws.append(draw)
    for name, (one, many, pages) in jobs.items():
        cpu1, wall1, _ = run(one)
        cpun, walln, peak = run(many)
        if name == "png":
            peaks.append(peak)
        cpu = (cpun - cpu1) / (pages - 1)
        wall = (walln - wall1) / (pages - 1)
        r = rows[name]
        r["cpu"].append(cpu); r["wall"].append(wall)
        r["cpu_ratio"].append(cpu / draw); r["wall_ratio"].append(wall / draw)

def show(values, scale=1, fmt="{:.2f}"):
    return (fmt.format(statistics.median(values) * scale) +
            " (" + fmt.format(min(values) * scale) + "-" + fmt.format(max(values) * scale) + ")")

print(f"DrawPage/2008, CPU per page:      {show(draws, 1e3, '{:.3f}')} ms")
for name, (_, _, pages) in jobs.items():
    r = rows[name]
    print(f"{name.upper()} marginal page ({pages} pages): CPU {show(r['cpu'], 1e3, '{:.3f}')} ms,"
          f" wall {show(r['wall'], 1e3, '{:.3f}')} ms")
    print(f"    / DrawPage: CPU {show(r['cpu_ratio'])}, wall {show(r['wall_ratio'])}")
print(f"peak memory of the {jobs['png'][2]}-page PNG run: {show(peaks, 1, '{:.1f}')} MiB")
print(f"median and (min-max) over {rounds} rounds")
PY
