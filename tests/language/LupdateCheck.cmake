# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails unless lupdate, run on the code as the target that refreshes the
# translations runs it (the same project, the same OPTIONS), leaves every
# file of TS_FILES as it is: no text of the code is missing from one, and
# none is left over. It writes copies in WORK, never the files themselves.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATOR}
                COMMAND_ERROR_IS_FATAL ANY)
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json ${OPTIONS} -ts ${copies}
                COMMAND_ERROR_IS_FATAL ANY)
set(changed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND diff -u ${ts} ${WORK}/${name} RESULT_VARIABLE different)
  if(different)
    list(APPEND changed ${name})
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "lupdate changes ${changed} (the differences above): "
                      "refresh with `make translations`, then translate what is unfinished")
endif()
