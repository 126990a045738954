# Runs inspect_document on one document and compares what it prints, and its exit code,
# with what is expected. -DINSPECTOR=… -DDOCUMENT=… -DEXPECTED=file.json
# (-DEXPECTED_CODE=… alone, without DOCUMENT, runs it with no argument).
if(NOT DEFINED EXPECTED_CODE)
  set(EXPECTED_CODE 0)
endif()
if(DEFINED DOCUMENT)
  set(arguments ${DOCUMENT})
endif()
execute_process(COMMAND ${INSPECTOR} ${arguments}
                OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\n${errors}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "${DOCUMENT} reads otherwise than ${EXPECTED}:\n${printed}")
  endif()
endif()
