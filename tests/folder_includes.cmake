# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes point down: run with -DSOURCE_DIR=<the source tree>.
#   engine/ includes only engine/, toolkit/ only toolkit/ (nothing of the game);
#   game/ only game/ and engine/; protocol/ only protocol/, game/ and engine/;
#   view/, sound/ and gameover/ each only itself, game/ and toolkit/: never ui/ or each other;
#   ui/, tools/, tests/ and bench/ anything.
# Fails with every include that breaks a rule, file by file.
cmake_minimum_required(VERSION 3.25)

# folder;allowed folders (empty: any but ui/ unless the folder may include ui/)
set(RULES
  "engine|engine"
  "toolkit|toolkit"
  "game|game,engine"
  "protocol|protocol,game,engine"
  "view|view,game,toolkit"
  "sound|sound,game,toolkit"
  "gameover|gameover,game,toolkit")
set(MAY_INCLUDE_UI ui tools tests bench)
set(PROJECT_FOLDERS engine toolkit game protocol view sound gameover ui tools tests bench)

set(broken "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/toolkit/*.h ${SOURCE_DIR}/toolkit/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/protocol/*.h ${SOURCE_DIR}/protocol/*.cpp
  ${SOURCE_DIR}/view/*.h ${SOURCE_DIR}/view/*.cpp
  ${SOURCE_DIR}/sound/*.h ${SOURCE_DIR}/sound/*.cpp
  ${SOURCE_DIR}/gameover/*.h ${SOURCE_DIR}/gameover/*.cpp
  ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp
  ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp
  ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
  ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)

foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  set(allowed "")
  set(restricted FALSE)
  foreach(rule ${RULES})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 ruleFolder)
    if(ruleFolder STREQUAL folder)
      list(GET parts 1 allowedText)
      string(REPLACE "," ";" allowed "${allowedText}")
      set(restricted TRUE)
    endif()
  endforeach()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(NOT target IN_LIST PROJECT_FOLDERS)
      continue()
    endif()
    if(restricted AND NOT target IN_LIST allowed)
      list(APPEND broken "${source} includes ${included}")
    elseif(target STREQUAL "ui" AND NOT folder IN_LIST MAY_INCLUDE_UI)
      list(APPEND broken "${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Includes against the folders' rules:\n  ${text}")
endif()
list(LENGTH sources checked)
message(STATUS "Includes follow the folders' rules in ${checked} files")
