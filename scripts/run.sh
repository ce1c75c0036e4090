#!/usr/bin/env bash
# Runs monthpage: installs what is missing, builds, then runs what exists.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/build/monthpage-bench"
