#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-train makes the same weights on one thread as on several: every game is played from
# its own seed and every label searched from an empty table of its thread's own, whichever thread
# takes it, and the fits add their sums in the same order.
#   kandrix_train_threads_test.sh path/to/kandrix-train
set -eu
train=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kandrix-train-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
recipe="--games 16 --exact-empties 12 --label-depth 2 --rounds 1"
# shellcheck disable=SC2086
"$train" --out "$scratch/one" $recipe --threads 1 >"$scratch/one.log" 2>&1
# shellcheck disable=SC2086
"$train" --out "$scratch/three" $recipe --threads 3 >"$scratch/three.log" 2>&1
if ! cmp -s "$scratch/one" "$scratch/three"; then
  echo "FAIL: the weights of one and three threads differ"
  exit 1
fi
