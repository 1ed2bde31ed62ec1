#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source and binary packages with Debian's own tools, from a clean copy of the
# source folder's files that git does not ignore (or all of them, outside a git checkout), in OUT:
# OUT/kandrix-VERSION is the unpacked source, beside it the upstream tarball, the .dsc, the
# .changes and the .deb, whose path is the last line printed.
#   debian_package.sh SOURCE_DIR OUT
set -eu
SOURCE=$(cd "$1" && pwd)
OUT=$2
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

VERSION=$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)
UPSTREAM=${VERSION%-*}
TREE=$OUT/kandrix-$UPSTREAM
rm -rf "$TREE"
mkdir "$TREE"
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$SOURCE" && git ls-files -z --cached --others --exclude-standard | xargs -0 sh -c '
    for file; do [ -e "$file" ] && printf "%s\0" "$file"; done' copy) |
    (cd "$SOURCE" && tar --null -T - -cf -) | tar -xf - -C "$TREE"
else
  (cd "$SOURCE" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$TREE"
fi
# The upstream tarball is the source without its Debian folder, as a release would be.
tar -C "$OUT" --exclude="kandrix-$UPSTREAM/debian" --sort=name --owner=0 --group=0 \
  --mtime=@0 -czf "$OUT/kandrix_$UPSTREAM.orig.tar.gz" "kandrix-$UPSTREAM"
(cd "$TREE" && dpkg-buildpackage -us -uc) >"$OUT/build.log" 2>&1 || {
  tail -n 40 "$OUT/build.log" >&2
  exit 1
}
ls "$OUT"/kandrix_"$VERSION"_*.deb
