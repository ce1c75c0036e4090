#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the named lists that are not installed yet:
#   scripts/install-deps.sh [build] [test]    (no list: build)
# reads scripts/packages-build.txt, scripts/packages-test.txt. Non-interactive
# and idempotent. Prints nothing unless something fails.
#
# A stamp under build/ remembers the last answer "all installed". While it is
# newer than the lists and than dpkg's database (which every install or removal
# rewrites), the answer stands, and a run starts no process at all: run.sh
# pays this on every launch.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
root=$here/..
lists=("$@")
[[ ${#lists[@]} -gt 0 ]] || lists=(build)

files=()
for list in "${lists[@]}"; do
  file="$here/packages-$list.txt"
  if [[ ! -f $file ]]; then
    echo "install-deps.sh: no package list $file" >&2
    exit 2
  fi
  files+=("$file")
done

dpkg_status=/var/lib/dpkg/status
stamp_dir="$root/build/.install-deps"
name=${lists[*]}
stamp="$stamp_dir/${name// /-}.stamp"
current() {
  [[ -f $stamp && $stamp -nt $dpkg_status ]] || return 1
  local file
  for file in "${files[@]}"; do [[ $stamp -nt $file ]] || return 1; done
}
current && exit 0

mapfile -t wanted < <(cat "${files[@]}" | grep -vE '^\s*(#|$)' | sort -u)
# One dpkg-query for the whole list; packages it does not know are missing.
mapfile -t installed < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" \
                           2>/dev/null | awk '$2 == "installed" { print $1 }' || true)
declare -A have=()
for pkg in "${installed[@]}"; do have[$pkg]=1; done
missing=()
for pkg in "${wanted[@]}"; do
  [[ -n ${have[$pkg]:-} ]] || missing+=("$pkg")
done

if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo[@]}" apt-get update -q &&
           "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } \
         >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "install-deps.sh: could not install ${missing[*]}" >&2
    exit 1
  fi
fi

mkdir -p "$stamp_dir"
: >"$stamp"
