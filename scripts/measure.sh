#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The figures in README's Performance section: monthpage-bench (in process) and
# hyperfine (whole monthpage-render processes). Installs hyperfine if missing.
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

"$root/build/monthpage-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$out/bench.json" <<'PY'
import json, sys
rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
ns = {b["run_name"]: b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]] for b in rows}
for name, t in ns.items():
    print(f"{name:32s} {t:14.1f} ns")
shipped = {k: v for k, v in ns.items() if k.startswith("FirstWeekday/")}
for year in ("1", "9999"):
    print(f"literal / shipped, year {year}: {ns['LiteralWalk/' + year] / ns['FirstWeekday/' + year]:.0f}")
for name in shipped:
    year = name.split("/", 1)[1]
    print(f"shipped / direct day count, year {year}: {ns[name] / ns['DirectDayCount/' + year]:.2f}")
print(f"worst shipped year / best: {max(shipped.values()) / min(shipped.values()):.2f}")
PY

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
