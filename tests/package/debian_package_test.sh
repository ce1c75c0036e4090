#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb with CPack and checks it as a distribution would: lintian
# (Debian's policy checker) finds no error and no warning, the control fields,
# Depends computed from the programs' libraries, exactly the installed files,
# and a monthpage-render unpacked from it that draws the same page as the one
# in the build folder.
#   debian_package_test.sh BUILD_DIR VERSION BUILT_MONTHPAGE_RENDER EVENTS_FILE
set -uo pipefail
build=$1 version=$2 built_render=$3 events=$4
source "${BASH_SOURCE[0]%/*}/common.sh"

arch=$(dpkg --print-architecture)
if ! out=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" 2>&1); then
  echo "$out" >&2
  fail "cpack -G DEB"
  finish
fi
deb="$scratch/cpack/monthpage_${version}_$arch.deb"
[[ -f $deb ]] || { fail "no $deb; cpack said:"$'\n'"$out"; finish; }
echo "$(du -k "$deb" | cut -f1) KiB: ${deb##*/}"

# Every error (E:) or warning (W:) fails, whatever file of the package it is
# about; infos are shown in the log. Status 1 means tags at those levels were
# found, anything else but 0 that lintian itself failed.
lint=$(lintian --allow-root --no-cfg --tag-display-limit 0 --display-info --fail-on error,warning \
       "$deb" 2>&1)
status=$?
echo "lintian:"$'\n'"${lint:-(nothing)}"
tags=$(grep -E '^[EW]: ' <<<"$lint")
[[ $status -eq 0 && -z $tags ]] || fail "lintian (status $status) reports:"$'\n'"${tags:-$lint}"

field() { dpkg-deb -f "$deb" "$1"; }
for expect in "Package monthpage" "Version $version" "Architecture $arch" "Section x11" \
              "Homepage https://monthpage.example/" \
              "Maintainer the monthpage developers <monthpage@monthpage.example>"; do
  [[ $(field "${expect%% *}") == "${expect#* }" ]] ||
    fail "${expect%% *}: '$(field "${expect%% *}")', expected '${expect#* }'"
done
[[ $(field Description | wc -l) -ge 2 ]] || fail "Description has no long text"

# Depends as dpkg-shlibdeps finds them: the Qt libraries the window and the
# renderer link, ICU and fontconfig (a page's locale and fonts) and libical,
# which the events module links, with the minimum versions their symbols
# need, and nothing a build needs (a -dev package) or that no program links.
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libicu72 \
  libfontconfig1 libical3; do
  grep -qE "(^|, )${lib//+/\\+} \(>= [^)]+\)" <<<"$depends" ||
    fail "Depends lacks a versioned $lib"
done
grep -q -- '-dev' <<<"$depends" && fail "Depends names a development package"
# The font the page is laid out for, Noto's fonts for the scripts it lacks,
# and Qt's Wayland plugin for the window on a Wayland desktop; the large CJK
# fonts only suggested.
[[ $(field Recommends) == "fonts-dejavu-core, fonts-noto-core, qt6-wayland" ]] ||
  fail "Recommends: '$(field Recommends)'"
[[ $(field Suggests) == "fonts-noto-cjk" ]] || fail "Suggests: '$(field Suggests)'"

# The package holds exactly what cmake --install puts under /usr.
DESTDIR="$scratch/installed" cmake --install "$build" --prefix /usr >/dev/null
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
[[ $packaged == "$(files_under "$scratch/installed")" ]] ||
  fail "package holds:"$'\n'"$packaged"$'\n'"cmake --install installs:"$'\n'"$(files_under "$scratch/installed")"
dpkg-deb -c "$deb" | awk '$6 ~ /\/bin\/./ && $1 != "-rwxr-xr-x" { exit 1 }' ||
  fail "a program in the package is not mode 0755"
# Installed and packaged files are the same bytes, but for the programs and
# their modules, which only the package strips.
dpkg -x "$deb" "$scratch/root"
while read -r file; do
  [[ $file == usr/bin/* || $file == *.so ]] && continue
  cmp -s "$scratch/root/$file" "$scratch/installed/$file" || fail "$file differs between the package and cmake --install"
done <<<"$packaged"

# Unpacked into a scratch root, the renderer runs with nothing but PATH set and
# draws the same 561 x 353 page as the build folder's.
render="$scratch/root/usr/bin/monthpage-render"
[[ $(env -i PATH=/usr/bin:/bin "$render" --version) == "monthpage-render $version" ]] ||
  fail "monthpage-render --version: '$(env -i PATH=/usr/bin:/bin "$render" --version 2>&1)'"
(cd "$scratch" && env -i PATH=/usr/bin:/bin "$render" 2008 2 packaged.bmp) ||
  fail "the packaged monthpage-render exited $?"
(cd "$scratch" && env -i PATH=/usr/bin:/bin "$built_render" 2008 2 built.bmp)
bmp="$scratch/packaged.bmp"
read -r magic < <(head -c 2 "$bmp")
# BITMAPINFOHEADER: width and height as little-endian 32-bit at 18 and 22; a
# negative height means the rows are stored top-down.
read -r width height < <(od -An -td4 --endian=little -j18 -N8 "$bmp")
[[ $magic == BM && $width == 561 && ${height#-} == 353 ]] ||
  fail "packaged.bmp: magic '$magic', $width x $height, expected a 561 x 353 BMP"
cmp -s "$bmp" "$scratch/built.bmp" || fail "the packaged and the built renderer draw different pages"
# Its modules came with it: the unpacked renderer finds its SVG module.
(cd "$scratch" && env -i PATH=/usr/bin:/bin "$render" 2008 2 packaged.svg) ||
  fail "the packaged monthpage-render cannot write SVG"

# The packaged renderer finds its own events module, and draws the events as
# the built one does.
(cd "$scratch" && env -i PATH=/usr/bin:/bin "$render" --events "$events" --timezone UTC 2027 5 \
  packaged-events.bmp) || fail "the packaged monthpage-render --events exited $?"
(cd "$scratch" && env -i PATH=/usr/bin:/bin "$built_render" --events "$events" --timezone UTC 2027 5 \
  built-events.bmp)
cmp -s "$scratch/packaged-events.bmp" "$scratch/built-events.bmp" ||
  fail "the packaged and the built renderer draw different pages with events"
cmp -s "$scratch/packaged-events.bmp" "$bmp" && fail "the packaged renderer drew no events"

finish
