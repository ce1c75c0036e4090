#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# bounded time, starting from its seed corpus in fuzz/corpus/<target>/.
#   fuzz/run.sh [SECONDS_EACH]    (default 25)
# New inputs go to build-fuzz/corpus/<target>/, never into the seeds. A crash
# or a mismatch stops the run with a non-zero status; the input that caused
# it is kept in build-fuzz/artifacts/<target>/ and the path is printed.
# Replay one input: build-fuzz/<target>_fuzz FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-25}
build="$root/build-fuzz"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# A build-fuzz/ configured from another source folder (fuzz/ alone, as it once
# was, or another checkout) is configured afresh; its corpus and artifacts stay.
if [[ -f $build/CMakeCache.txt ]] &&
  ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -DMONTHPAGE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# The longest input each target is given: numbers are short, a calendar is not.
declare -A max_len=([text_to_integer]=64 [calendar_engine]=64 [events_reader]=2048 [holidays]=64)
for target in text_to_integer calendar_engine events_reader holidays; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $target for ${seconds}s (failing inputs are kept in $artifacts/)"
  status=0
  "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${max_len[$target]}" -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$corpus" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz: $target FAILED (status $status); the input is kept in $artifacts/:" >&2
    ls -1 "$artifacts" >&2
    exit 1
  fi
  sed -n "/^Done/p" "$build/$target.log"
done
