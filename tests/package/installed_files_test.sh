#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a prefix and into a DESTDIR, then checks the tree: the
# expected files and no others, a man page for every program, and the
# desktop entry, metainfo, icons and man pages as the validators see them.
#   installed_files_test.sh BUILD_DIR APP_ID VERSION MODULE_DIR LICENSE_FILE
set -uo pipefail
build=$1 id=$2 version=$3 modules=$4 licence=$5
source "${BASH_SOURCE[0]%/*}/common.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || fail "cmake --install --prefix"
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /usr >/dev/null ||
  fail "cmake --install with DESTDIR"
root="$scratch/dest/usr"

expected="bin/monthpage
bin/monthpage-render
$modules/monthpage-events.so
$modules/monthpage-print.so
$modules/monthpage-svg.so
share/applications/$id.desktop
share/doc/monthpage/changelog.gz
share/doc/monthpage/copyright
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/monthpage-render.1.gz
share/man/man1/monthpage.1.gz
share/metainfo/$id.metainfo.xml"
[[ $(files_under "$root") == "$expected" ]] ||
  fail "installed files under DESTDIR/usr:"$'\n'"$(files_under "$root")"$'\n'"expected:"$'\n'"$expected"
[[ $(files_under "$scratch/prefix") == "$(files_under "$root")" ]] ||
  fail "--prefix and DESTDIR installs differ"
[[ $(ls "$scratch/dest") == usr ]] || fail "DESTDIR install wrote outside its prefix"

# Every program: runnable, one version for all of them, and its man page.
for program in "$root"/bin/*; do
  name=${program##*/}
  [[ -x $program ]] || fail "$name is not executable"
  said=$(env -i PATH=/usr/bin:/bin "$program" --version 2>&1)
  [[ $said == "$name $version" ]] || fail "$name --version says '$said', expected '$name $version'"
  [[ -f $root/share/man/man1/$name.1.gz ]] || fail "$name has no man page"
done

# Desktop entry: valid, and every name in it leads to something installed.
desktop="$root/share/applications/$id.desktop"
quiet desktop-file-validate "$desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ -x $root/bin/$(key Exec | cut -d' ' -f1) ]] || fail "Exec=$(key Exec) is not an installed program"
[[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon), expected $id"
for icon in 48x48/apps/$id.png scalable/apps/$id.svg; do
  [[ -f $root/share/icons/hicolor/$icon ]] || fail "icon $icon missing"
done

# The PNG says 48 x 48 in its header; the SVG draws.
png="$root/share/icons/hicolor/48x48/apps/$id.png"
read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
[[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
(( (w0 << 24 | w1 << 16 | w2 << 8 | w3) == 48 && (h0 << 24 | h1 << 16 | h2 << 8 | h3) == 48 )) ||
  fail "$png is not 48 x 48"
rsvg-convert -w 48 -h 48 "$root/share/icons/hicolor/scalable/apps/$id.svg" >"$scratch/icon.png" ||
  fail "the SVG icon does not draw"

# Metainfo: valid even to the pedantic validator but for the notes it gives
# on purpose (the id's capital and its .example domain; <developer>, which
# AppStream before 1.0 does not know), and naming the desktop entry, the
# programs, the licences and this version as the newest release.
metainfo="$root/share/metainfo/$id.metainfo.xml"
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate:"$'\n'"$out"
kept='cid-maybe-not-rdns|cid-contains-uppercase-letter|unknown-tag developer'
notes=$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE "^[IP]: $id:[0-9]+: ($kept)( |$)")
[[ -z $notes ]] || fail "appstreamcli validate --pedantic:"$'\n'"$notes"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo")
[[ $newest == "<release version=\"$version\"" ]] ||
  fail "the newest release in the metainfo is '$newest', expected $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo's project_license is not MIT"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" ||
  fail "metainfo's metadata_license is not CC0-1.0"
for program in "$root"/bin/*; do
  grep -q "<binary>${program##*/}</binary>" "$metainfo" || fail "metainfo does not provide ${program##*/}"
done

# The changelog is Debian's format and its newest entry is this version; the
# copyright is Debian's machine-readable format and grants the licence of
# LICENSE, word for word.
changelog_version=$(zcat "$root/share/doc/monthpage/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)
[[ $changelog_version == "$version" ]] ||
  fail "the changelog's newest entry is '$changelog_version', expected $version"
copyright="$root/share/doc/monthpage/copyright"
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not in the machine-readable format"
# The grant from "Permission" to the end, as words: the copyright file indents
# it and marks blank lines with " .".
grant() { sed -n '/^ *Permission is hereby granted/,$p' | sed 's/^ *//; s/^\.$//' | tr -s ' \n' '  '; }
[[ -n $(grant <"$licence") && $(grant <"$copyright") == "$(grant <"$licence")" ]] ||
  fail "the copyright file's licence text differs from $licence"

# Man pages: lint-clean for both mandoc and groff, and man renders them.
# They are installed gzipped at the highest level with no name or time in the
# header (gzip -9n), as Debian requires.
for page in "$root"/share/man/man1/*.1.gz; do
  name=${page##*/}
  name=${name%.gz}
  zcat "$page" >"$scratch/$name"
  [[ $(od -An -tx1 -j3 -N7 "$page" | tr -d ' ') == 00000000000203 ]] ||
    fail "$name.gz has a name or a time in its header, or is not compressed with -9"
  quiet mandoc -Tlint "$scratch/$name"
  quiet groff -man -ww -z "$scratch/$name"
  grep -q '@[A-Z_]*@' "$scratch/$name" && fail "$name keeps a build placeholder"
  rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l $name failed"
  grep -q "^NAME" <<<"$rendered" && grep -q "^ *${name%.1} " <<<"$rendered" ||
    fail "man -l $name shows no NAME section for ${name%.1}:"$'\n'"$rendered"
done

finish
