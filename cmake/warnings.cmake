# One interface target carries the warning and sanitizer flags for every target.
add_library(quorvane_warnings INTERFACE)
target_compile_options(quorvane_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(QUORVANE_WERROR)
  target_compile_options(quorvane_warnings INTERFACE -Werror)
endif()
# Undefined behaviour stops the program where it happens, as an address error does.
if(QUORVANE_SANITIZE OR QUORVANE_FUZZ)
  target_compile_options(quorvane_warnings INTERFACE -fsanitize=address,undefined
                                                     -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quorvane_warnings INTERFACE -fsanitize=address,undefined)
endif()
# The fuzzer steers by the coverage of all our code; only its own target links libFuzzer.
if(QUORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVANE_FUZZ needs clang (CXX=clang++)")
  endif()
  target_compile_options(quorvane_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()
