# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails unless lupdate, run on the code's SOURCES with the OPTIONS that the
# target refreshing the translations uses, leaves every file of TS_FILES as
# it is: no text of the code is missing from one, and none is left over. It
# uses lupdate's own command line, which every Qt 6 has alike, and writes
# copies in WORK, never the files themselves.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# One source per line, as lupdate reads a list file; the include folders too.
list(TRANSFORM INCLUDE_DIRECTORIES PREPEND "-I" OUTPUT_VARIABLE includes)
list(JOIN SOURCES "\n" sources)
list(JOIN includes "\n" includes)
file(WRITE ${WORK}/sources.lst "${includes}\n${sources}\n")
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${WORK}/sources.lst -ts ${copies}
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
