#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of one timed step of each benchmark with callgrind: the timed step of a
# benchmark runs alone in its own function, and only that function's instructions are counted.
# Each benchmark runs once with 2 and once with 12 repetitions of one iteration; the difference
# divided by 10 is one step, first-use costs (fonts, caches) left out.
# Usage: bench/callgrind_events.sh [BUILD_DIR]   (default build-bench, a Release build)
set -eu
build=${1:-build-bench}
bench="$build/bench/kandrix_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {  # benchmark, function pattern, repetitions
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --collect-atstart=no \
    --toggle-collect="$2" "$bench" --benchmark_filter="^$1\$" --benchmark_min_time=1e-9 \
    --benchmark_repetitions="$3" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$work/out"
}

printf '%-26s %14s\n' benchmark 'Ir per step'
while read -r name function; do
  few=$(instructions "$name" "$function" 2)
  many=$(instructions "$name" "$function" 12)
  printf '%-26s %14d\n' "$name" $(((many - few) / 10))
done <<'LIST'
BM_PointerMoveOverBoard BenchGame::PointAt*
BM_MoveWithMostFlips BenchGame::ClickHere*
BM_HintPress toolkit::PointerDriver::Press*
BM_HintRelease toolkit::PointerDriver::Release*
BM_UndoMostFlips BenchGame::Click(*
BM_GameOverWreath BenchGame::ClickHere*
BM_GameOverFlower BenchGame::ClickHere*
LIST
