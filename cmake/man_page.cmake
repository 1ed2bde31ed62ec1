# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page from its template: the version, and the KEYS section's entries as
# printed by kandrix-man-keys from the game's key table.
#   cmake -DTEMPLATE=kandrix.6 -DOUTPUT=page -DKEYS_TOOL=kandrix-man-keys -DPROJECT_VERSION=v
#         -P man_page.cmake
execute_process(COMMAND ${KEYS_TOOL} OUTPUT_VARIABLE KEYS RESULT_VARIABLE failed)
if(failed OR KEYS STREQUAL "")
  message(FATAL_ERROR "${KEYS_TOOL} printed no keys")
endif()
string(STRIP "${KEYS}" KEYS)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
