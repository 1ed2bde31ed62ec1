#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# po/kandrix.pot holds exactly the texts the sources mark, and po/ja.po translates every one:
# a text marked without its catalogue entry, or one left behind, fails here.
#   catalogue_files_test.sh SOURCE_DIR
set -u
SOURCE=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xgettext msgcmp msgfmt; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian package gettext)"
done

cmake -DSOURCE_DIR="$SOURCE" -DOUTPUT="$TMPDIR/kandrix.pot" -P "$SOURCE/po/make_pot.cmake" ||
  fail "the template cannot be made from the sources"
msgcmp --use-untranslated "$SOURCE/po/kandrix.pot" "$TMPDIR/kandrix.pot" ||
  fail "texts of the sources are missing from po/kandrix.pot: build the target kandrix-pot"
msgcmp --use-untranslated "$TMPDIR/kandrix.pot" "$SOURCE/po/kandrix.pot" ||
  fail "po/kandrix.pot holds texts the sources no longer mark: build the target kandrix-pot"

msgcmp "$SOURCE/po/ja.po" "$SOURCE/po/kandrix.pot" ||
  fail "po/ja.po does not translate every text of po/kandrix.pot"
statistics=$(msgfmt --check --statistics -o /dev/null "$SOURCE/po/ja.po" 2>&1) ||
  fail "po/ja.po: $statistics"
echo "$statistics" | grep -qx '[0-9]* translated messages\.' ||
  fail "po/ja.po has fuzzy or untranslated texts: $statistics"
echo PASS
