# Checks the compiled manual beside the program: it is a CHM file (ITSF signature)
# and its directory names the style sheet and every page the contents lists.
# cmake -DMANUAL=<file.chm> -DCONTENTS=<contents.hhc> -P check_manual.cmake
if(NOT EXISTS "${MANUAL}")
  message(FATAL_ERROR "No manual at ${MANUAL}")
endif()
file(READ "${MANUAL}" signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346")
  message(FATAL_ERROR "${MANUAL} does not start with ITSF")
endif()

file(STRINGS "${CONTENTS}" locals REGEX "name=\"Local\"")
list(TRANSFORM locals REPLACE ".*value=\"([^\"]+)\".*" "\\1")
list(REMOVE_DUPLICATES locals)
list(LENGTH locals count)
if(count LESS 10)
  message(FATAL_ERROR "The contents list only ${count} pages")
endif()

# The directory chunks keep each name uncompressed after its length byte.
file(STRINGS "${MANUAL}" names)
string(JOIN "\n" directory ${names})
foreach(page IN LISTS locals ITEMS style.css contents.hhc)
  string(FIND "${directory}" "/${page}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MANUAL} lacks ${page}")
  endif()
endforeach()
message(STATUS "${count} pages in ${MANUAL}")
