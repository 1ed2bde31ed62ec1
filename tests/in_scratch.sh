#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a scratch folder of its own: HOME, the XDG data, config and cache folders and
# the temporary folder (where GoogleTest's TempDir() points too) all lie inside it, and it is
# removed afterwards. HOME is left empty for the test: a test that writes into it (a program it
# starts without its own XDG_DATA_HOME, say) fails, naming what it left there.
#   in_scratch.sh COMMAND [ARGS...]
set -u
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/kandrix-test-XXXXXX") || exit 1
trap 'rm -rf "$SCRATCH"' EXIT
for folder in home data config cache tmp; do mkdir "$SCRATCH/$folder"; done
HOME=$SCRATCH/home XDG_DATA_HOME=$SCRATCH/data XDG_CONFIG_HOME=$SCRATCH/config \
  XDG_CACHE_HOME=$SCRATCH/cache TMPDIR=$SCRATCH/tmp "$@"
status=$?
left=$(cd "$SCRATCH/home" && find . -mindepth 1 | head -n 5)
if [ -n "$left" ]; then
  echo "FAIL: the test wrote into HOME: $left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
