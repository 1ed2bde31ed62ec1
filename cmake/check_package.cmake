# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package's files are staged and before they are packed: stops, naming
# each file the package must carry (CPACK_KANDRIX_PACKAGE_FILES) and would lack.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(missing)
foreach(file IN LISTS CPACK_KANDRIX_PACKAGE_FILES)
  if(NOT EXISTS ${staged}/${file})
    list(APPEND missing ${CPACK_PACKAGING_INSTALL_PREFIX}/${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "The package would lack:\n  ${lines}\n"
    "No package is made. Make it with ./kandrix.sh package.")
endif()
