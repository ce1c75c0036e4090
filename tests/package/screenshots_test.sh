#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The screenshots a software centre and the README show are the committed
# pictures: every <image> of the metainfo names a PNG in data/screenshots/ of
# the size it states, and the README shows each of them.
#   screenshots_test.sh SOURCE_DIR METAINFO
set -uo pipefail
source_dir=$1 metainfo=$2
source "${BASH_SOURCE[0]%/*}/common.sh"

# <image type="source" width="W" height="H">https://…/screenshots/NAME.png</image>
images=$(grep -oE '<image [^>]*>[^<]*</image>' "$metainfo")
[[ $(grep -c . <<<"$images") -ge 2 ]] ||
  fail "the metainfo shows fewer than two screenshots:"$'\n'"$images"
grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot is the default one"
while read -r image; do
  [[ -n $image ]] || continue
  url=$(sed -E 's|.*>([^<]*)</image>|\1|' <<<"$image")
  width=$(sed -nE 's/.* width="([0-9]+)".*/\1/p' <<<"$image")
  height=$(sed -nE 's/.* height="([0-9]+)".*/\1/p' <<<"$image")
  name=${url##*/}
  [[ $url == https://monthpage.example/screenshots/$name ]] ||
    fail "$url is not published beside the others at https://monthpage.example/screenshots/"
  png="$source_dir/data/screenshots/$name"
  if [[ ! -f $png ]]; then
    fail "$url has no picture data/screenshots/$name"
    continue
  fi
  # A PNG's width and height are big-endian 32-bit numbers at bytes 16 and 20.
  [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$name is no PNG"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ $w == "$width" && $h == "$height" ]] ||
    fail "$name is $w x $h, the metainfo says ${width:-?} x ${height:-?}"
  grep -qF "(data/screenshots/$name)" "$source_dir/README.md" || fail "README does not show $name"
done <<<"$images"

finish
