# Installs the build into DESTDIR as a Debian package would (prefix /usr), checks
# the layout, and starts the installed program through bin/ on the offscreen
# platform: the example document beside the real executable must load with no
# message. PLUGIN_DIR holds the probe that reports the start and ends the program.
function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  fail("install failed (${code}):\n${out}")
endif()
set(root ${DESTDIR}/usr)

# bin/ holds the program's link alone; the link is relative, so the tree can move.
file(GLOB in_bin LIST_DIRECTORIES true ${root}/bin/*)
if(NOT in_bin STREQUAL "${root}/bin/quorvane" OR NOT IS_SYMLINK ${root}/bin/quorvane)
  fail("bin/ should hold only the symlink quorvane; it holds: ${in_bin}")
endif()
file(READ_SYMLINK ${root}/bin/quorvane target)
if(IS_ABSOLUTE ${target})
  fail("bin/quorvane points at the absolute ${target}")
endif()

# The program's folder under lib/ holds the program, the manual and the example.
file(REAL_PATH ${root}/bin/quorvane program)
get_filename_component(program_dir ${program} DIRECTORY)
file(GLOB in_program_dir RELATIVE ${program_dir} ${program_dir}/*)
list(SORT in_program_dir)
set(expected quorvane Quorvane使用说明书.chm 综合使用的例子.sy)
list(SORT expected)
if(NOT program_dir MATCHES "^${root}/lib/" OR NOT in_program_dir STREQUAL expected)
  fail("the program's folder ${program_dir} holds: ${in_program_dir}")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} --no-hints ${root}/share/applications/quorvane.desktop
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out STREQUAL "")
  fail("desktop-file-validate (${code}):\n${out}")
endif()
if(NOT EXISTS ${root}/share/icons/hicolor/32x32/apps/quorvane.png)
  fail("the icon is missing")
endif()

# Started from elsewhere, so only the program's own folder can give the example.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        QT_PLUGIN_PATH=${PLUGIN_DIR} QT_QPA_GENERIC_PLUGINS=startprobe
                        ${root}/bin/quorvane
                WORKING_DIRECTORY ${DESTDIR} TIMEOUT 30
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "^shown: [^\n]+\n$")
  fail("the installed program (${code}) wrote:\n${out}\nand on its error output:\n${err}")
endif()
message(STATUS "${out}")
