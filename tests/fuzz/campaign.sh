#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A long event-fuzzing campaign for developers; CI runs only the short fixed set of seeds.
# One test process per core, each on its own stretch of seeds, round after round, until the
# events wanted have been played; a sequence that breaks an invariant is reported and the
# campaign goes on. Progress is kept in STATE_DIR: `next-seed` (where the campaign resumes),
# `events` (played so far), `rounds` (one line per stretch: seeds, events, seconds, sequences
# broken), `broken` (one line per broken sequence: its seed and the invariant) and the log of
# every stretch with a broken sequence, which holds the seed and a short failing sequence to
# replay; a stretch that crashed is logged and its events are not counted.
#   tests/fuzz/campaign.sh TESTS_BINARY STATE_DIR [EVENTS [FIRST_SEED]]
# For instance ten million events on the sanitizer build, in the background, at low priority:
#   cmake -S . -B build-asan -DKANDRIX_SANITIZE=ON && cmake --build build-asan --target kandrix_tests
#   nice -n 19 tests/fuzz/campaign.sh build-asan/tests/kandrix_tests fuzz-campaign 10000000 &
# The same command again resumes where the campaign stopped; FIRST_SEED starts elsewhere.
# KANDRIX_FUZZ_STRETCH sets the seeds per process and round (200), KANDRIX_FUZZ_JOBS the
# number of processes (one per core). Under the sanitizers each process keeps 16 MB of freed
# memory away from reuse, not 256 MB, so that many processes fit beside each other; every check
# stays on. An ASAN_OPTIONS of one's own replaces that.
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 TESTS_BINARY STATE_DIR [EVENTS [FIRST_SEED]]" >&2
  exit 2
fi
TESTS=$1
STATE=$2
WANTED=${3:-10000000}
JOBS=${KANDRIX_FUZZ_JOBS:-$(nproc)}
STRETCH=${KANDRIX_FUZZ_STRETCH:-200}
export ASAN_OPTIONS=${ASAN_OPTIONS-quarantine_size_mb=16}

mkdir -p "$STATE" || exit 1
if [ $# -ge 4 ]; then
  NEXT=$4
elif [ -s "$STATE/next-seed" ]; then
  NEXT=$(cat "$STATE/next-seed")
else
  NEXT=1
fi
PLAYED=$(cat "$STATE/events" 2>/dev/null || echo 0)

# The events and seconds the test reports on its summary line, e.g.
# "event fuzzing: seeds 1..200, 61234 events in 95.2 s, ...".
summary() { sed -n 's/^event fuzzing: seeds \([0-9.]*\), \([0-9]*\) events in \([0-9.e+-]*\) s.*/\1 \2 \3/p' "$1"; }

while [ "$PLAYED" -lt "$WANTED" ]; do
  pids=
  job=0
  while [ "$job" -lt "$JOBS" ]; do
    first=$((NEXT + job * STRETCH))
    KANDRIX_FUZZ_SEEDS=$STRETCH KANDRIX_FUZZ_FIRST_SEED=$first \
      "$TESTS" --gtest_filter='EventFuzz.RandomSequences*' >"$STATE/stretch-$first.log" 2>&1 &
    pids="$pids $!"
    job=$((job + 1))
  done
  round=0
  job=0
  for pid in $pids; do
    first=$((NEXT + job * STRETCH))
    job=$((job + 1))
    log="$STATE/stretch-$first.log"
    wait "$pid"
    line=$(summary "$log")
    if [ -z "$line" ]; then
      echo "fuzz campaign: the stretch from seed $first crashed, see $log" >&2
      continue
    fi
    sed -n 's/^broken seed //p' "$log" >>"$STATE/broken"
    echo "$line $(grep -c '^broken seed ' "$log")" >>"$STATE/rounds"
    round=$((round + $(echo "$line" | cut -d' ' -f2)))
    grep -q '^broken seed ' "$log" || rm -f "$log"
  done
  PLAYED=$((PLAYED + round))
  NEXT=$((NEXT + JOBS * STRETCH))
  echo "$NEXT" >"$STATE/next-seed"
  echo "$PLAYED" >"$STATE/events"
  echo "fuzz campaign: $PLAYED events, next seed $NEXT, $(cat "$STATE/broken" 2>/dev/null | wc -l) broken"
done
broken=$(cat "$STATE/broken" 2>/dev/null | wc -l)
echo "fuzz campaign: done, $PLAYED events; $broken sequences broke an invariant; seeds up to $((NEXT - 1))"
