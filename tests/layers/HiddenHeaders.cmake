# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Builds TARGET in BUILD_DIR, every source of it, and fails unless each of
# INCLUDES ("|"-separated, as written in the sources) failed to compile
# with its header not found.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} -- ${KEEP_GOING}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
string(REPLACE "|" ";" includes "${INCLUDES}")
set(seen "")
foreach(include IN LISTS includes)
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" path "${include}")
  string(REPLACE "." "\\." pattern "${path}")
  if(NOT output MATCHES "fatal error: ${pattern}: No such file or directory")
    string(APPEND seen "\n  ${include}")
  endif()
endforeach()
if(seen OR result EQUAL 0)
  message(FATAL_ERROR "${TARGET}: these includes were found where they must not be:${seen}\n${output}")
endif()
