# Runs the example's generator and compares its document with the committed one.
# -DGENERATOR=… -DCOMMITTED=… -DOUT=…
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed with ${code}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes; run it again")
endif()
