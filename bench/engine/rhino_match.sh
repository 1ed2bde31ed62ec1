#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a level against gtp-rhino (Debian's grhino), installing grhino first when it is missing
# and this runs as root, from the balanced openings of rhino_openings.txt.
# Usage: bench/engine/rhino_match.sh BUILD LEVEL RHINO_LEVEL [GAMES [FIRST_OPENING]]
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
MATCH=$1/bench/engine/kandrix-rhino-match
[ -x "$MATCH" ] || { echo "no program at $MATCH: build the target kandrix-rhino-match" >&2; exit 1; }
if [ ! -x /usr/games/gtp-rhino ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "gtp-rhino is missing: as root, run apt-get install --no-install-recommends grhino" >&2
    exit 1
  fi
  apt-get install -y --no-install-recommends grhino >/dev/null
fi
exec "$MATCH" --level "$2" --rhino-level "$3" --games "${4:-24}" --first "${5:-0}" \
  --openings "$HERE/rhino_openings.txt"
