#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kandrix-engine-match --weights-b gives level B the weights of a file, in every game of a pair:
# with the built-in weights' own file the games are those without it, and with weights fitted
# to a few games only level B loses every game whichever colour it plays.
#   kandrix_match_weights_test.sh path/to/kandrix-engine-match path/to/kandrix-train built-in.weights
set -eu
match=$1
train=$2
builtIn=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kandrix-match-weights-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
games="--levels 2,2 --games 8 --seed 3"
# shellcheck disable=SC2086
"$match" $games | grep -v "moves, median" >"$scratch/plain"
# shellcheck disable=SC2086
"$match" $games --weights-b "$builtIn" | grep -v "moves, median" >"$scratch/same"
if ! cmp -s "$scratch/plain" "$scratch/same"; then
  echo "FAIL: the built-in weights read from their file play other games"
  diff "$scratch/plain" "$scratch/same"
  exit 1
fi
"$train" --out "$scratch/weak" --games 16 --exact-empties 10 --label-depth 1 --rounds 0 \
  --threads 1 >/dev/null 2>&1
# shellcheck disable=SC2086
"$match" $games --weights-b "$scratch/weak" >"$scratch/weak.log"
if ! grep -q "level 2 against level 2: 8 wins, 0 draws, 0 losses" "$scratch/weak.log"; then
  echo "FAIL: level B with weak weights did not lose every game"
  cat "$scratch/weak.log"
  exit 1
fi
# shellcheck disable=SC2086
if "$match" $games --weights-b "$scratch/none" 2>"$scratch/error"; then
  echo "FAIL: a missing weights file was accepted"
  exit 1
fi
grep -q "none" "$scratch/error"
