# SPDX-License-Identifier: MIT
# Shared by the package tests: a scratch folder removed at exit, and failing
# with a message while the other checks still run.
scratch=$(mktemp -d)
failures=0
cleanup() { rm -rf "$scratch"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a validator that must exit 0 and print nothing.
quiet() {
  local out
  if ! out=$("$@" 2>&1) || [[ -n $out ]]; then
    fail "$* reported:"$'\n'"$out"
  fi
}

# Ends the test: its status is the number of failed checks (0 = passed).
finish() {
  [[ $failures -eq 0 ]] && echo "all checks passed"
  exit $((failures > 0))
}

# The files (not folders) under a tree, relative to it, sorted.
files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }
