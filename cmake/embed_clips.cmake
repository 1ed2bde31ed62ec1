# SPDX-License-Identifier: GPL-3.0-or-later
# Turns each WAVE file of INPUTS into a byte array named after the file in upper case
# (black.wav would become BLACK), and writes them with a lookup table to OUTPUT.
set(body "// Generated from sound/clips/*.wav; do not edit.\n#include \"sound/clip_table.h\"\n\nnamespace {\n")
set(table "")
foreach(input IN LISTS INPUTS)
  get_filename_component(stem ${input} NAME_WE)
  string(TOUPPER ${stem} name)
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "alignas(4) const unsigned char ${name}_bytes[] = {${bytes}};\n")
  string(APPEND table "    {\"${name}\", {${name}_bytes, sizeof ${name}_bytes}},\n")
endforeach()
if(table STREQUAL "")
  string(APPEND body "}  // namespace\n\nstd::span<const ClipEntry> ClipTable() { return {}; }\n")
else()
  string(APPEND body "}  // namespace\n\nstd::span<const ClipEntry> ClipTable() {\n  static const ClipEntry entries[] = {\n${table}  };\n  return entries;\n}\n")
endif()
file(WRITE ${OUTPUT} "${body}")
