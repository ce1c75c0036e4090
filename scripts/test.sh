#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, runs every test under CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build test
"$root/scripts/build.sh" --all
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
