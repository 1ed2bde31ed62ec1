#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix.sh as a new user meets it: --help prints the usage and exits 0, a command it does not
# know exits 2, and an ordinary user missing packages is given one install line that works when
# pasted as printed: both apt-get runs, the update and the install, get the superuser's rights.
# The machine is played by stand-ins on PATH: id, dpkg-query (every package missing), sudo
# (runs its command as a pretend superuser) and apt-get (writes down how it was run).
#   kandrix_sh_test.sh KANDRIX_SH
set -u
KANDRIX_SH=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

sh "$KANDRIX_SH" --help >"$WORK/help" 2>&1 || fail "--help exits with $?"
grep -q '^usage: .* play \[OPTION\]\.\.\. | test | package' "$WORK/help" ||
  fail "--help prints no usage: $(cat "$WORK/help")"
sh "$KANDRIX_SH" bogus >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "an unknown command exits with $status"

BIN=$WORK/bin
mkdir "$BIN"
cat >"$BIN/id" <<'EOF'
#!/bin/sh
[ "${PRETEND_ROOT:-}" = 1 ] && echo 0 || echo 1000
EOF
cat >"$BIN/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$BIN/sudo" <<'EOF'
#!/bin/sh
PRETEND_ROOT=1 exec "$@"
EOF
cat >"$BIN/apt-get" <<EOF
#!/bin/sh
echo "\$(id -u) \$*" >>"$WORK/apt-get.log"
EOF
chmod +x "$BIN"/*

PATH=$BIN:$PATH sh "$KANDRIX_SH" play >"$WORK/play.out" 2>"$WORK/play.err"
status=$?
[ "$status" -eq 1 ] || fail "a user missing packages gets exit code $status"
[ ! -e "$WORK/apt-get.log" ] || fail "kandrix.sh ran apt-get itself: $(cat "$WORK/apt-get.log")"
line=$(sed -n 's/^  //p' "$WORK/play.err")
[ "$(echo "$line" | wc -l)" -eq 1 ] && [ -n "$line" ] ||
  fail "no single install line: $(cat "$WORK/play.err")"
PATH=$BIN:$PATH sh -c "$line" || fail "the install line fails: $line"
[ "$(cut -d' ' -f1-2 "$WORK/apt-get.log")" = "$(printf '0 update\n0 install')" ] ||
  fail "the install line runs apt-get as: $(cat "$WORK/apt-get.log")"
grep -q '^0 install -y --no-install-recommends .*libsdl2-dev' "$WORK/apt-get.log" ||
  fail "the install line installs: $(cat "$WORK/apt-get.log")"
echo "PASS"
