# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# cmake -DCHECK=<cmake/SystemHeaders.cmake> -DWORK=<folder> -P WindowsHeaderCases.cmake
# Runs the check of the system's headers on one source at a time, each in
# a folder of its own, and fails naming every case whose verdict differs
# from the one expected.
set(cases
  # file                       its line                      passes
  "files/Folder_win.cpp|#include <windows.h>|ON"
  "files/Folder_win.cpp|#include <aclapi.h>|ON"
  "files/windows/Folder.cpp|#include <shlobj.h>|ON"
  "process/Guard_win.cpp|#ifdef _WIN32|ON"
  "files/Folder_posix.cpp|#include <windows.h>|OFF"
  "files/Folder_linux.cpp|#include <sddl.h>|OFF"
  "files/Folder.cpp|#include <Windows.h>|OFF"
  "desktop/WindowFrame.cpp|#  include <winuser.h>|OFF"
  "files/Folder.h|#include <fileapi.h>|OFF"
  "state/Save_win.cpp|#include <windows.h>|OFF"
  "files/Folder.cpp|#include <string>|ON")
set(wrong "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(GET case 2 passes)
  set(dir ${WORK}/${index})
  math(EXPR index "${index} + 1")
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(passed ON)
  else()
    set(passed OFF)
  endif()
  if(NOT passed STREQUAL passes)
    string(APPEND wrong "\n  ${file}: ${line} (expected to pass: ${passes})")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "The check of the system's headers judged wrongly:${wrong}")
endif()
