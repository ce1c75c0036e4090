#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Release tree in build/ at the project root.
#   scripts/build.sh          the two programs, monthpage and monthpage-render
#   scripts/build.sh --all    everything: the programs, the tests, the benchmark
# A build folder is configured once, when it has no CMake cache yet: with Ninja,
# ccache when present, and the tests only for --all. Later runs leave an
# existing folder's settings as they are (cmake --build configures again by
# itself when a CMakeLists.txt changed), except that --all turns the tests on.
# Prints nothing unless something fails; the build's output is then shown.
set -euo pipefail
root=$(cd "${0%/*}/.." && pwd)
build="$root/build"

all=OFF
targets=(--target monthpage monthpage-render)
if [[ ${1:-} == --all ]]; then
  all=ON
  targets=()
fi

log="$build/.build.log"
mkdir -p "$build"
fail() {
  cat "$log" >&2
  echo "build.sh: $1 failed (the output above is also in $log)" >&2
  exit 1
}

settings=()
if [[ ! -f $build/CMakeCache.txt ]]; then
  settings=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$all)
  command -v ninja >/dev/null && settings+=(-G Ninja)
  command -v ccache >/dev/null && settings+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
elif [[ $all == ON ]] && ! grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt"; then
  settings=(-DBUILD_TESTING=ON)
fi
if [[ ${#settings[@]} -gt 0 ]]; then
  cmake -S "$root" -B "$build" "${settings[@]}" >"$log" 2>&1 || fail "configuring"
fi
cmake --build "$build" -j"$(nproc)" "${targets[@]}" >"$log" 2>&1 || fail "building"
