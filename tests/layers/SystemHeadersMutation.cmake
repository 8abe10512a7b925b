# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Copies the tree SOURCE_DIR to WORK, checks that cmake/SystemHeaders.cmake
# (SCRIPT, with TESTS as given) passes the copy, then adds LINE to FILE of
# the copy and checks again: the check must then fail naming FILE and LINE,
# or pass when ALLOWED is set.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE_DIR}/ DESTINATION ${WORK})
function(check out_result out_output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -DTESTS=${TESTS} -P ${SCRIPT}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

check(result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tree fails before the change:\n${output}")
endif()
file(APPEND ${WORK}/${FILE} "${LINE}\n")
check(result output)
file(REMOVE_RECURSE ${WORK})
if(ALLOWED)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${LINE} in ${FILE} was refused:\n${output}")
  endif()
else()
  string(FIND "${output}" "${FILE}: ${LINE}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${LINE} in ${FILE} was let through:\n${output}")
  endif()
endif()
