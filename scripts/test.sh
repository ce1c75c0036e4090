#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite: installs what is missing, then runs, stopping at the
# first stage that fails:
#   1. the Release build in build/ and every test under CTest;
#   2. the same tests built with AddressSanitizer and UBSan in build-asan/
#      (the asan preset); a sanitizer report in any program, a test or one
#      it starts, fails the run;
#   3. the fuzz targets in fuzz/, 25 seconds each.
# Extra arguments go to both ctest runs, e.g. ./scripts/test.sh -R Print
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build test
# Builds configured here for the first time compile through ccache if it is there.
# Paths under the project root are hashed relative to it, so a fresh clone in
# another folder reuses what an earlier clone compiled.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$root"
fi
jobs=$(nproc)

echo "== tests (Release, build/), ${SECONDS}s in"
"$root/scripts/build.sh" --all
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" "$@"

echo "== tests with AddressSanitizer and UBSan (build-asan/), ${SECONDS}s in"
cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# The preset makes every report end its program with status 86. ASan and
# LeakSanitizer also write each report to a file of its own here, so that a
# report from a program a test starts counts even where the test does not
# look at that program's status; UBSan's reports are looked for in the tests'
# output.
reports="$root/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
status=0
ASAN_OPTIONS="log_path=$reports/asan" ctest --preset asan -j"$jobs" "$@" || status=$?
found=("$reports"/*)
if [[ -e ${found[0]} ]]; then
  echo "Sanitizer reports (in $reports/):" >&2
  cat "${found[@]}" >&2
  status=1
fi
if grep -l -E 'runtime error:|ERROR: (Address|Leak)Sanitizer' \
  "$root"/build-asan/Testing/Temporary/LastTest*.log >&2; then
  echo "UBSan or ASan reported in the tests' output above (see that log)" >&2
  status=1
fi
if [[ $status -ne 0 ]]; then
  echo "The sanitizer suite failed." >&2
  exit "$status"
fi

echo "== fuzz targets (build-fuzz/), ${SECONDS}s in"
"$root/fuzz/run.sh" 25
echo "== all passed in ${SECONDS}s"
