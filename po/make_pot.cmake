# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the template of the catalogues from the sources: every text marked with Tr, TrIn, N_ or
# NC_ (ui/catalogue.h) or GameText (game/text.h), with the comments for translators above it.
#   cmake -DSOURCE_DIR=... -DOUTPUT=.../kandrix.pot [-DXGETTEXT=...] -P make_pot.cmake
if(NOT XGETTEXT)
  find_program(XGETTEXT xgettext REQUIRED)
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/game/*.cpp ${SOURCE_DIR}/game/*.h
  ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
  ${SOURCE_DIR}/view/*.cpp ${SOURCE_DIR}/view/*.h
  ${SOURCE_DIR}/gameover/*.cpp ${SOURCE_DIR}/gameover/*.h
  ${SOURCE_DIR}/sound/*.cpp ${SOURCE_DIR}/sound/*.h)
list(SORT sources)
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=Tr:2
          --keyword=TrIn:2c,3 --keyword=N_ --keyword=NC_:1c,2 --keyword=GameText --add-comments=TRANSLATORS
          --add-location=file --sort-by-file --package-name=Kandrix
          --msgid-bugs-address=kandrix-team@example.org -o ${OUTPUT} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
