# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Writes OUT, the captions of the game's windows as shell assignments, from
# what the program CAPTIONS prints. It makes the screens as the game does,
# on Qt's offscreen platform, with a runtime folder of its own in
# RUNTIME_DIR, as a build has no session.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ShellFacts.cmake)

set(ENV{QT_QPA_PLATFORM} offscreen)
file(MAKE_DIRECTORY ${RUNTIME_DIR})
file(CHMOD ${RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${RUNTIME_DIR})

execute_process(COMMAND ${CAPTIONS} OUTPUT_VARIABLE printed COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${printed}")
set(pairs "")
foreach(line IN LISTS lines)
  string(FIND "${line}" "=" at)
  string(SUBSTRING "${line}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${line}" ${at} -1 value)
  list(APPEND pairs ${name} "${value}")
endforeach()
darken_shell_assignments(text ${pairs})
file(WRITE ${OUT} "# The game's window captions, as its screens give them.\n${text}")
