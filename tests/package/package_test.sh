#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: cpack builds it from the build folder, its control
# fields name what the program needs, it holds the program, desktop entry, icons and AppStream
# data and nothing else, both metadata files validate, and the unpacked program opens its
# window on a virtual X display and closes when asked.
#   package_test.sh BUILD_DIR APP_ID VERSION
set -u
BUILD=$1
APP_ID=$2
VERSION=$3

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../e2e/xvfb_session.sh"

for tool in cpack dpkg-deb appstreamcli desktop-file-validate Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (kandrix.sh installs it)"
done

# --- Build the package into the scratch folder.
timeout 300 cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$WORK/cpack.log")"
DEB=$(find "$WORK/out" -maxdepth 1 -name "kandrix_${VERSION}_*.deb")
[ -n "$DEB" ] && [ "$(echo "$DEB" | wc -l)" -eq 1 ] || fail "no single kandrix_${VERSION}_*.deb"

# --- Control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = kandrix ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version is $(field Version), not $VERSION"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
field Maintainer | grep -q '^[^<]* <[^>]*@[^>]*>$' || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$WORK/depends"
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 fonts-ipafont-gothic; do
  grep -qx "$package" "$WORK/depends" || fail "Depends lacks $package: $(field Depends)"
done

# --- The files, all under /usr.
sizes="16 32 48 64 128 256"
{
  echo ./usr/bin/kandrix
  echo "./usr/share/applications/$APP_ID.desktop"
  for size in $sizes; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"; done
  echo "./usr/share/metainfo/$APP_ID.metainfo.xml"
} | sort >"$WORK/expected"
dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sort >"$WORK/files"
diff -u "$WORK/expected" "$WORK/files" >&2 || fail "the package holds other files than expected"

ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb -x failed"
[ -x "$ROOT/usr/bin/kandrix" ] || fail "usr/bin/kandrix is not executable"

# Each icon is a PNG of its theme size: the signature, then width and height in IHDR.
for size in $sizes; do
  icon=$ROOT/usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png
  set -- $(od -An -tu1 -N24 "$icon")
  [ "$1 $2 $3 $4" = "137 80 78 71" ] || fail "$icon is not a PNG"
  width=$(((${17} << 24) | (${18} << 16) | (${19} << 8) | ${20}))
  height=$(((${21} << 24) | (${22} << 16) | (${23} << 8) | ${24}))
  [ "$width $height" = "$size $size" ] || fail "$icon is $width x $height"
done

# --- The desktop entry and the AppStream data, with no hint left even at pedantic level.
DESKTOP=$ROOT/usr/share/applications/$APP_ID.desktop
desktop-file-validate "$DESKTOP" >&2 || fail "desktop-file-validate rejects the entry"
for line in Name=Kandrix Exec=kandrix "Icon=$APP_ID" "Categories=Game;BoardGame;" \
  StartupWMClass=Vel-Kandrix; do
  grep -qx "$line" "$DESKTOP" || fail "the desktop entry lacks $line"
done
timeout 60 appstreamcli validate-tree --no-net --strict --pedantic "$ROOT" >"$WORK/appstream" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$WORK/appstream")"
! grep -q '^ *[EWIP]: ' "$WORK/appstream" || fail "appstreamcli hints: $(cat "$WORK/appstream")"
grep -q "<release version=\"$VERSION\"" "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" ||
  fail "the AppStream data has no release $VERSION"

# --- The unpacked program opens its window, of the class the desktop entry names.
start_xvfb
SDL_AUDIODRIVER=dummy timeout 120 "$ROOT/usr/bin/kandrix" 2>"$WORK/kandrix.err" &
KANDRIX_PID=$!
window=$(wait_for_window) || exit 1
timeout 10 xdotool search --class '^Vel-Kandrix$' | grep -qx "$window" ||
  fail "the window's class is not the desktop entry's StartupWMClass"

# Asked to quit as a desktop session asks, it closes its window and ends with 0.
kill -TERM "$KANDRIX_PID"
wait_for_clean_exit SIGTERM
echo "PASS"
