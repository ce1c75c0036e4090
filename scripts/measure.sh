#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The figures in README's Performance section: monthpage-bench (in process),
# bench/yardstick.sh, bench/bulk.sh, bench/locale_page.sh, bench/year_sheet.sh
# and hyperfine (whole monthpage-render processes). Installs hyperfine if
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build test
if ! command -v hyperfine >/dev/null; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q hyperfine
fi
"$root/scripts/build.sh" --all

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Every benchmark 20 times, in random order within each repetition
# (--benchmark_enable_random_interleaving), so the engine and the direct day
# count of a year are timed on the machine as it was at the same moments; the
# ratio is taken repetition by repetition and its median printed with its spread.
"$root/build/monthpage-bench" --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.05 --benchmark_out="$out/bench.json" --benchmark_out_format=json \
  >/dev/null 2>&1
python3 - "$out/bench.json" <<'PY'
import json, statistics, sys
from collections import defaultdict
runs = defaultdict(list)  # name -> real time of each repetition, in ns, in order
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs[b["run_name"]].append(b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]])
ns = {name: statistics.median(times) for name, times in runs.items()}
for name, t in sorted(ns.items()):
    print(f"{name:32s} {t:14.1f} ns  (median of {len(runs[name])})")
shipped = sorted(k for k in ns if k.startswith("FirstWeekday/"))
for year in ("1", "9999"):
    print(f"literal / shipped, year {year}: {ns['LiteralWalk/' + year] / ns['FirstWeekday/' + year]:.0f}")
for name in shipped:
    year = name.split("/", 1)[1]
    ratios = [e / d for e, d in zip(runs[name], runs["DirectDayCount/" + year])]
    q = statistics.quantiles(ratios, n=4)
    print(f"engine / direct day count, year {year}: median {statistics.median(ratios):.2f}"
          f"  (quartiles {q[0]:.2f}-{q[2]:.2f}, min {min(ratios):.2f}, max {max(ratios):.2f})")
print(f"worst shipped year / best: {max(ns[k] for k in shipped) / min(ns[k] for k in shipped):.2f}")
PY

# One page against the yardstick, and pages in bulk against drawing them.
"$root/bench/yardstick.sh" "$root/build" 60
"$root/bench/bulk.sh" "$root/build" 3
# A page in German from Monday with ISO week numbers, and one right to left,
# against the plain page.
"$root/bench/locale_page.sh" "$root/build" 80 de_DE
"$root/bench/locale_page.sh" "$root/build" 40 ar_EG
# A year on one sheet against two months' pages, as PNG, BMP and PDF.
"$root/bench/year_sheet.sh" "$root/build" 80

cd "$out"
env -i PATH="$PATH" hyperfine -N --warmup 5 --runs 50 --export-json "$out/render.json" \
  "$root/build/monthpage-render 2008 2 feb.bmp" \
  "$root/build/monthpage-render 2147483647 12 dec.bmp" >/dev/null
python3 - "$out/render.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
for x in r:
    print(f"{x['command'].split('/')[-1]:40s} median {x['median'] * 1e3:.1f} ms")
print(f"ratio 2147483647/12 : 2008/2 = {r[1]['median'] / r[0]['median']:.2f}")
PY
