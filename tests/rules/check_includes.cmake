# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file includes a header from a folder it must not depend on:
#   the rules (RULES_SOURCES) and engine/ nothing from the window's folders, the rules not even
#   the toolkit, and toolkit/ nothing from any of the game's folders.
set(WINDOW_FOLDERS ui view sound gameover)
set(GAME_FOLDERS game engine ${WINDOW_FOLDERS})

set(failures "")

# Appends to failures every #include in the given files that names one of the folders.
function(check_files files folders)
  list(JOIN folders "|" alternatives)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${alternatives})/")
    foreach(line IN LISTS includes)
      string(STRIP "${line}" line)
      list(APPEND failures "${file}: ${line}")
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_files("${RULES_SOURCES}" "${WINDOW_FOLDERS};toolkit")

file(GLOB_RECURSE engine_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
check_files("${engine_files}" "${WINDOW_FOLDERS}")

file(GLOB_RECURSE toolkit_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/toolkit/*.h ${SOURCE_DIR}/toolkit/*.cpp)
check_files("${toolkit_files}" "${GAME_FOLDERS}")

if(NOT RULES_SOURCES OR NOT toolkit_files)
  message(FATAL_ERROR "nothing to check: RULES_SOURCES='${RULES_SOURCES}', toolkit files '${toolkit_files}'")
endif()
if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "includes across layers:\n  ${report}")
endif()
message(STATUS "checked ${RULES_SOURCES} ${engine_files} ${toolkit_files}")
