#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where our program's start-up goes: launches it RUNS times on a virtual X display (Xvfb) of
# SIZE through kandrix_first_content, with perf's user-space probes on the steps of the start,
# and prints for each step the median over the runs of when its first call began and ended, in
# ms after the program's exec, of how long that call took, of how often it ran until 1 s after
# the first content, and of when its last call began. Needs root (perf probe) and a kernel with uprobes; the probes are removed on exit.
# Usage: bench/startup_timeline.sh [BUILD] [RUNS] [SIZE]
#   BUILD  a Release build folder with kandrix and bench/kandrix_first_content (build-bench)
set -u
BUILD=${1:-build-bench}
RUNS=${2:-10}
SIZE=${3:-1920x1080}
KANDRIX=$(cd "$BUILD" && pwd)/kandrix
FIRST_CONTENT=$BUILD/bench/kandrix_first_content
SDL=/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0
FONTCONFIG=/usr/lib/x86_64-linux-gnu/libfontconfig.so.1
XEXT=/usr/lib/x86_64-linux-gnu/libXext.so.6
GROUP=kandrix_timeline

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../tests/e2e/xvfb_session.sh"
trap 'perf probe -q -d "$GROUP:*" 2>/dev/null; cleanup' EXIT

command -v perf >/dev/null || fail "perf is missing: apt-get install linux-perf"
[ -x "$KANDRIX" ] && [ -x "$FIRST_CONTENT" ] ||
  fail "build the targets kandrix and kandrix_first_content in $BUILD first"

# The steps, in the order they usually come: a name, the file and the function, its name as
# `nm -C` prints it up to its arguments. Functions a build does not have are left out.
cat >"$WORK/steps" <<EOF
main $KANDRIX main
sdl_init $SDL SDL_Init
fontconfig $FONTCONFIG FcInitLoadConfigAndFonts
open_backend $KANDRIX toolkit::OpenSdlBackend
form $KANDRIX TForm1::TForm1
create_window $SDL SDL_CreateWindow
place_window $KANDRIX toolkit::SdlWindow::Place
window_surface $SDL SDL_GetWindowSurface
convert_pixels $SDL SDL_ConvertPixels
form_present $KANDRIX toolkit::TForm::Present
window_present $KANDRIX toolkit::SdlWindow::Present
update_surface $SDL SDL_UpdateWindowSurfaceRects
update_whole_surface $SDL SDL_UpdateWindowSurface
show_window $SDL SDL_ShowWindow
shm_put_image $XEXT XShmPutImage
EOF

# The address of a function in a file: its exported or its own symbol.
address_of() {  # file, function
  { nm -D -C --defined-only "$1"; nm -C --defined-only "$1"; } 2>/dev/null |
    awk -v f="$2" '$2 ~ /^[TtW]$/ { name = $0; sub(/^[^ ]* [^ ]* /, "", name)
      if (name == f || index(name, f "(") == 1) { print $1; exit } }'
}

# Adds an entry and a return probe for each step.
while read -r name file function; do
  address=$(address_of "$file" "$function")
  [ -n "$address" ] || { echo "not in this build: $function" >&2; continue; }
  perf probe -q -x "$file" -a "$GROUP:$name=0x$address" &&
    perf probe -q -x "$file" -a "$GROUP:${name}_end=0x$address%return" ||
    fail "perf cannot probe $function in $file"
done <"$WORK/steps"

start_xvfb "${SIZE}x24"
export SDL_AUDIODRIVER=dummy
cat >"$WORK/runs.sh" <<EOF
for run in \$(seq $RUNS); do
  "$FIRST_CONTENT" 650 250 "$KANDRIX" >>"$WORK/content" || exit 1
  sleep 1
  kill \$(tail -n 1 "$WORK/content" | cut -d' ' -f3)
  sleep 0.5
done
EOF
perf record -q -k CLOCK_MONOTONIC -e "$GROUP:*" -e sched:sched_process_exec -o "$WORK/perf.data" \
  -- sh "$WORK/runs.sh" 2>"$WORK/perf.err" || fail "perf record failed: $(cat "$WORK/perf.err")"
perf script -i "$WORK/perf.data" -F pid,time,event 2>/dev/null >"$WORK/events"

echo "load: $(cut -d' ' -f1-3 /proc/loadavg); $RUNS launches at $SIZE; medians, ms after exec"
awk -v content="$WORK/content" '
  function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    if (n == 0) return "-"
    return sprintf("%.1f", n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
  }
  {
    pid = $1; time = $2 + 0; event = $3; sub(/:$/, "", event); sub(/^.*:/, "", event)
    if (event == "sched_process_exec") { if (!(pid in exec)) { exec[pid] = time; runs[++nruns] = pid } next }
    if (!(pid in exec)) next
    at = (time - exec[pid]) * 1000
    end = sub(/_end(__return)?$/, "", event)
    if (!(event in order)) order[event] = ++nsteps
    key = pid SUBSEP event
    if (end) { if (!(key in ended)) ended[key] = at; next }
    calls[key]++
    if (!(key in first)) first[key] = at
    latest[key] = at
  }
  END {
    while ((getline line < content) > 0) { split(line, f, " "); shown[++nshown] = f[2] }
    printf "%-16s %8s %8s %8s %6s %10s\n", "step", "begins", "ends", "takes", "calls", "last call"
    for (event in order) byorder[order[event]] = event
    for (s = 1; s <= nsteps; s++) {
      event = byorder[s]; b = e = d = c = l = ""
      for (r = 1; r <= nruns; r++) {
        key = runs[r] SUBSEP event
        if (!(key in first)) continue
        b = b " " first[key]; c = c " " calls[key]; l = l " " latest[key]
        if (key in ended) { e = e " " ended[key]; d = d " " (ended[key] - first[key]) }
      }
      printf "%-16s %8s %8s %8s %6s %10s\n", event, median(b), median(e), median(d), median(c), median(l)
    }
    l = ""; for (i = 1; i <= nshown; i++) l = l " " shown[i]
    printf "%-16s %8s   (from the launch, as kandrix_first_content saw it)\n", "first content", median(l)
  }' "$WORK/events"
