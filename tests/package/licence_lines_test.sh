#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, header, script and CMake file of the tree says its licence in
# its first line (its second after a "#!" line), so a file copied out of the
# project still carries it. Looks at the files git tracks or would track (new
# files not yet committed included) and lists every file that lacks the line.
#   licence_lines_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
source "${BASH_SOURCE[0]%/*}/common.sh"

if ! files=$(git -C "$source_dir" ls-files --cached --others --exclude-standard 2>/dev/null); then
  echo "not a git checkout: nothing to list the tracked files from"
  exit 77
fi

offenders=()
while read -r file; do
  path="$source_dir/$file"
  [[ -f $path ]] || continue
  case ${file##*/} in
    *.cpp | *.cc | *.c | *.h | *.hpp | *.sh | *.py | *.cmake | CMakeLists.txt) ;;
    *) [[ $(head -c 2 "$path" | tr -d '\0') == '#!' ]] || continue ;;
  esac
  first=$(head -n 1 "$path")
  [[ $first == '#!'* ]] && first=$(sed -n 2p "$path")
  [[ $first =~ ^(//|#|/\*|--)\ *SPDX-License-Identifier:\ MIT(\ *\*/)?$ ]] || offenders+=("$file")
done <<<"$files"

((${#offenders[@]} == 0)) ||
  fail "files without 'SPDX-License-Identifier: MIT' as their first line (after any #! line), ${#offenders[@]} of them:"$'\n'"$(printf '  %s\n' "${offenders[@]}")"

finish
