#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: Debian's own tools build the source and binary packages
# from a clean copy of the source, lintian finds no error or warning in either, the control
# fields name what the program needs and who maintains it, the package holds the files
# debian/kandrix.install lists and nothing else, both metadata files validate, the MIME type and
# the icons are installed, the unpacked program prints its version and help, its help and manual
# page list the same keys, and it opens its window on a virtual X display and closes when asked.
# A package that would lack one of its files, or carry one not listed, is not made.
#   package_test.sh SOURCE_DIR APP_ID VERSION
set -u
SOURCE=$1
APP_ID=$2
VERSION=$3

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../e2e/xvfb_session.sh"

for tool in dpkg-buildpackage dh dpkg-deb lintian appstreamcli desktop-file-validate \
  update-mime-database Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (kandrix.sh installs it)"
done

# --- Build the packages into the scratch folder.
timeout 1500 sh "$SOURCE/tools/package/debian_package.sh" "$SOURCE" "$WORK/out" >"$WORK/built" ||
  fail "the packages were not built"
DEB=$(tail -n 1 "$WORK/built")
TREE=$WORK/out/kandrix-$VERSION
[ -f "$DEB" ] && [ "$(find "$WORK/out" -maxdepth 1 -name 'kandrix_*.deb' | wc -l)" -eq 1 ] ||
  fail "no single kandrix .deb: $(ls "$WORK/out")"
[ -n "$(find "$WORK/out" -maxdepth 1 -name "kandrix_$VERSION-*.dsc")" ] || fail "no source package"

# --- Control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = kandrix ] || fail "Package is $(field Package)"
[ "$(field Version | sed 's/-[^-]*$//')" = "$VERSION" ] ||
  fail "Version is $(field Version), not $VERSION with a Debian revision"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
# One maintainer address everywhere: control file, copyright, changelog and manual page.
MAINTAINER="Kandrix team <kandrix-team@example.org>"
[ "$(field Maintainer)" = "$MAINTAINER" ] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Homepage)" = https://github.com/kandrix/kandrix ] || fail "Homepage is '$(field Homepage)'"
[ -n "$(field Description)" ] || fail "no Description"
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$WORK/depends"
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 fonts-ipafont-gothic; do
  grep -qx "$package" "$WORK/depends" || fail "Depends lacks $package: $(field Depends)"
done
# The speech service is a choice of the player's, no part of every installation.
[ -z "$(field Recommends)" ] || fail "Recommends $(field Recommends)"
field Suggests | grep -q '^speech-dispatcher\(,\|$\)' || fail "Suggests is '$(field Suggests)'"

# --- The files: exactly those debian/kandrix.install lists, a catalogue for every po/*.po among
# them, and Debian's copyright, changelog and lintian overrides.
sizes="16 32 48 64 128 256"
{
  grep -v '\*' "$SOURCE/debian/kandrix.install" | sed 's|^|./|'
  for catalogue in "$SOURCE"/po/*.po; do
    echo "./usr/share/locale/$(basename "$catalogue" .po)/LC_MESSAGES/kandrix.mo"
  done
  echo ./usr/share/doc/kandrix/copyright
  echo ./usr/share/doc/kandrix/changelog.Debian.gz
  echo ./usr/share/lintian/overrides/kandrix
} | sort >"$WORK/expected"
dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sort >"$WORK/files"
diff -u "$WORK/expected" "$WORK/files" >&2 || fail "the package holds other files than expected"

ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb -x failed"
[ -x "$ROOT/usr/games/kandrix" ] || fail "usr/games/kandrix is not executable"

# --- The unpacked program answers --version and --help, and its help and its manual page list
# the same keys.
version=$("$ROOT/usr/games/kandrix" --version) || fail "--version failed"
[ "$version" = "kandrix $VERSION" ] || fail "--version prints '$version'"
"$ROOT/usr/games/kandrix" --help >"$WORK/help" || fail "--help failed"
sed -n '/^Keys in the game:$/,$p' "$WORK/help" | sed -n 's/^  \([^ ].*\)/\1/p' |
  sed 's/  .*//' >"$WORK/help-keys"
gzip -dc "$ROOT/usr/share/man/man6/kandrix.6.gz" | sed -n '/^\.SH KEYS$/,/^\.SH [^K]/p' |
  sed -n 's/^\.B //p' | sed 's/\\-/-/g' >"$WORK/man-keys"
grep -qx 'U, Ctrl+Z' "$WORK/help-keys" || fail "--help lists no keys: $(cat "$WORK/help")"
diff -u "$WORK/help-keys" "$WORK/man-keys" >&2 || fail "--help and the manual page list other keys"
# On a Japanese desktop the unpacked program finds its catalogue beside it, in usr/share/locale.
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=ja_JP.UTF-8 "$ROOT/usr/games/kandrix" --help >"$WORK/help-ja" || fail "Japanese --help failed"
grep -q '^使い方: kandrix' "$WORK/help-ja" || fail "--help is not Japanese: $(head -3 "$WORK/help-ja")"

# --- Debian's own checks on the source and the binary package: no error and no warning. The one
# tag overridden is the bug a first upload closes, which only a sponsor can file.
timeout 240 lintian --fail-on error,warning --tag-display-limit 0 "$WORK"/out/kandrix_*.changes \
  >"$WORK/lintian" 2>&1 || fail "lintian: $(cat "$WORK/lintian")"
grep -q "^kandrix source: \|^kandrix: " "$WORK/lintian" && fail "lintian: $(cat "$WORK/lintian")"
[ "$(grep -v '^#' "$SOURCE/debian/kandrix.lintian-overrides" | cut -d' ' -f2)" = \
  initial-upload-closes-no-bugs ] || fail "lintian tags are overridden: $(cat "$SOURCE/debian/kandrix.lintian-overrides")"
[ ! -e "$SOURCE/debian/source/lintian-overrides" ] || fail "the source package overrides lintian tags"
DOC=$ROOT/usr/share/doc/kandrix
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$DOC/copyright" || fail "the copyright file is not in Debian's machine-readable format"
grep -qx "License: GPL-3.0+" "$DOC/copyright" || fail "the copyright file names no GPL-3.0+"
gzip -dc "$DOC/changelog.Debian.gz" | head -n 1 | grep -q "^kandrix ($VERSION-[0-9]*) " ||
  fail "the changelog does not begin with version $VERSION"
for file in "$DOC/copyright" "$DOC/changelog.Debian.gz" "$ROOT/usr/share/man/man6/kandrix.6.gz"; do
  addresses=$(gzip -dcf "$file" | grep -o '[[:alnum:].+-]*@[[:alnum:].-]*' | sort -u)
  [ "$addresses" = kandrix-team@example.org ] || fail "$file names the addresses '$addresses'"
done

# Each icon is a PNG of its theme size: the signature, then width and height in IHDR.
for size in $sizes; do
  icon=$ROOT/usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png
  set -- $(od -An -tu1 -N26 "$icon")
  [ "$1 $2 $3 $4" = "137 80 78 71" ] || fail "$icon is not a PNG"
  width=$(((${17} << 24) | (${18} << 16) | (${19} << 8) | ${20}))
  height=$(((${21} << 24) | (${22} << 16) | (${23} << 8) | ${24}))
  [ "$width $height" = "$size $size" ] || fail "$icon is $width x $height"
  [ "${26}" -eq 6 ] || fail "$icon has no alpha (colour type ${26})"
done
for svg in scalable/apps/$APP_ID.svg symbolic/apps/$APP_ID-symbolic.svg; do
  grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$ROOT/usr/share/icons/hicolor/$svg" ||
    fail "$svg is no SVG"
done

# --- GGF files are a type the desktop knows, by name and by content, and the game opens them.
update-mime-database "$ROOT/usr/share/mime" || fail "update-mime-database rejects the MIME type"
grep -qx '50:application/x-ggf:\*\.ggf' "$ROOT/usr/share/mime/globs2" ||
  fail "*.ggf is not application/x-ggf: $(cat "$ROOT/usr/share/mime/globs2")"
grep -qF '(;GM[Othello]' "$ROOT/usr/share/mime/magic" || fail "GGF is not known by its content"

# --- The desktop entry and the AppStream data, with no hint left even at pedantic level.
DESKTOP=$ROOT/usr/share/applications/$APP_ID.desktop
desktop-file-validate "$DESKTOP" >&2 || fail "desktop-file-validate rejects the entry"
for line in Name=Kandrix Name[ja]=カンドリクス "Exec=kandrix %f" "Icon=$APP_ID" \
  "Categories=Game;BoardGame;" "StartupWMClass=$APP_ID" StartupNotify=true \
  "MimeType=application/x-ggf;" "Actions=play-computer;" \
  "[Desktop Action play-computer]" "Name=Play against the computer" \
  "Exec=kandrix --opponent white"; do
  grep -qxF "$line" "$DESKTOP" || fail "the desktop entry lacks $line"
done
timeout 60 appstreamcli validate-tree --no-net --strict --pedantic "$ROOT" >"$WORK/appstream" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$WORK/appstream")"
! grep -q '^ *[EWIP]: ' "$WORK/appstream" || fail "appstreamcli hints: $(cat "$WORK/appstream")"
METAINFO=$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml
grep -q "<release version=\"$VERSION\"" "$METAINFO" || fail "the AppStream data has no release $VERSION"
for element in "<project_license>GPL-3.0-or-later</project_license>" \
  "<developer_name>Kandrix team</developer_name>" \
  '<name xml:lang="ja">' '<summary xml:lang="ja">' \
  "<keyword>reversi</keyword>" "<keyword>othello</keyword>" \
  '<url type="homepage">https://github.com/kandrix/kandrix</url>' \
  '<url type="bugtracker">https://github.com/kandrix/kandrix/issues</url>'; do
  grep -qF "$element" "$METAINFO" || fail "the AppStream data lacks $element"
done
# Each screenshot it shows is one of the README's pictures, which the package carries.
shots=$(grep -o 'docs/[^<]*\.png</image>' "$METAINFO" | sed 's|docs/||; s|</image>||')
[ "$(echo "$shots" | sort)" = "$(printf 'computer-game.png\ngame-over.png\ngame.png')" ] ||
  fail "the AppStream screenshots are '$shots'"

# --- A package that would lack one of its files, or carry one it does not list, is not made, and
# debhelper names the file: here the 48 x 48 icon, taken away once the files are staged, and then
# a file the build would have made besides.
ICON48=usr/share/icons/hicolor/48x48/apps/$APP_ID.png
rm "$TREE/debian/tmp/$ICON48"
(cd "$TREE" && dh_install -pkandrix) >"$WORK/incomplete.log" 2>&1 &&
  fail "dh_install took a package without $ICON48"
grep -qF "$ICON48" "$WORK/incomplete.log" || fail "dh_install does not name $ICON48: $(cat "$WORK/incomplete.log")"
touch "$TREE/debian/tmp/$ICON48" "$TREE/debian/tmp/usr/share/unlisted"
(cd "$TREE" && dh_install -pkandrix && dh_missing) >"$WORK/unlisted.log" 2>&1 &&
  fail "dh_missing took a package with a file it does not list"
grep -qF usr/share/unlisted "$WORK/unlisted.log" || fail "dh_missing does not name the file: $(cat "$WORK/unlisted.log")"

# --- The unpacked program opens its window, of the class the desktop entry names.
start_xvfb
SDL_AUDIODRIVER=dummy timeout 120 "$ROOT/usr/games/kandrix" 2>"$WORK/kandrix.err" &
KANDRIX_PID=$!
window=$(wait_for_window) || exit 1
timeout 10 xdotool search --class '^io\.github\.kandrix\.kandrix$' | grep -qx "$window" ||
  fail "the window's class is not the desktop entry's StartupWMClass"

# Asked to quit as a desktop session asks, it closes its window and ends with 0.
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
echo "PASS"
