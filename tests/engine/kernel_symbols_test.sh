#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The x86-64-v3 build of the solver's kernels must share no code with the rest of the program:
# a weak definition of an inline function in those objects could be the one the linker keeps for
# every caller, and the portable code would then run vector instructions on a processor without
# them. The references to the exception personality routine (DW.ref.*) hold no code of ours.
# Usage: kernel_symbols_test.sh "OBJECT..."
set -eu
shared=$(for object in $1; do nm -C --defined-only "$object"; done | awk '$2 ~ /^[WVi]$/ && $3 !~ /^DW\.ref\./')
if [ -n "$shared" ]; then
  echo "weak or indirect definitions in the x86-64-v3 kernels:" >&2
  echo "$shared" >&2
  exit 1
fi
