# SPDX-License-Identifier: GPL-3.0-or-later
# Merges every catalogue of po/ with the template made from the sources.
#   cmake -DMSGMERGE=... -DPO_DIR=... -P update_po.cmake
file(GLOB catalogues ${PO_DIR}/*.po)
foreach(catalogue ${catalogues})
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file
                          ${catalogue} ${PO_DIR}/kandrix.pot
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgmerge failed on ${catalogue}")
  endif()
endforeach()
