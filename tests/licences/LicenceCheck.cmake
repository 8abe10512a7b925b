# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails unless `reuse lint` passes on SOURCE_DIR and each file's copyright
# is the holder of LICENSE's copyright line, its licence MIT. The top
# CMakeLists.txt checks LICENSE against the team's name, so the headers
# are held to that name too.
if(NOT REUSE)
  message(FATAL_ERROR "reuse is not installed: make test installs it (Debian package reuse)")
endif()

# In a git work tree, the files git tracks are copied to WORK/tree and
# checked there: a scratch file beside them is not part of the source.
file(REMOVE_RECURSE ${WORK}/tree)
file(MAKE_DIRECTORY ${WORK}/tree)
set(tracked "")
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} -c core.quotePath=false ls-files
                  OUTPUT_VARIABLE tracked RESULT_VARIABLE not_git ERROR_QUIET)
endif()
if(GIT AND NOT not_git AND NOT tracked STREQUAL "")
  string(REPLACE "\n" ";" tracked "${tracked}")
  foreach(name IN LISTS tracked)
    # A tracked file that was deleted in the work tree is not there to check.
    if(NOT name STREQUAL "" AND EXISTS ${SOURCE_DIR}/${name})
      get_filename_component(folder ${WORK}/tree/${name} DIRECTORY)
      file(COPY ${SOURCE_DIR}/${name} DESTINATION ${folder})
    endif()
  endforeach()
  set(SOURCE_DIR ${WORK}/tree)
endif()
execute_process(COMMAND ${REUSE} --root ${SOURCE_DIR} lint RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "reuse lint fails (the report above)")
endif()

# REUSE-IgnoreStart (the texts matched here are not this file's)
file(STRINGS ${SOURCE_DIR}/LICENSE holder REGEX "^Copyright \\(c\\) " ENCODING UTF-8)
string(REGEX REPLACE "^Copyright \\(c\\) " "" holder "${holder}")
# REUSE-IgnoreEnd

file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${REUSE} --root ${SOURCE_DIR} spdx OUTPUT_FILE ${WORK}/files.spdx
                COMMAND_ERROR_IS_FATAL ANY)
# A file's copyright comes from its own header (with the tag) or from
# .reuse/dep5 (without); two lines in one file make a text of two lines,
# which matches neither.
file(STRINGS ${WORK}/files.spdx lines ENCODING UTF-8)
# REUSE-IgnoreStart (the texts matched here are not this file's)
set(file "")
set(wrong "")
set(files 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^FileName: (.*)$")
    set(file ${CMAKE_MATCH_1})
    math(EXPR files "${files} + 1")
  elseif(line MATCHES "^FileCopyrightText: ")
    if(NOT line STREQUAL "FileCopyrightText: <text>SPDX-FileCopyrightText: ${holder}</text>"
       AND NOT line STREQUAL "FileCopyrightText: <text>${holder}</text>")
      list(APPEND wrong "${file}: ${line}")
    endif()
  elseif(line MATCHES "^LicenseInfoInFile: " AND NOT line STREQUAL "LicenseInfoInFile: MIT")
    list(APPEND wrong "${file}: ${line}")
  elseif(NOT file STREQUAL "" AND NOT line MATCHES "^(SPDXID|FileChecksum|LicenseConcluded|LicenseInfoInFile|FileCopyrightText): |^$")
    list(APPEND wrong "${file}: ${line}")
  endif()
endforeach()
# REUSE-IgnoreEnd
if(files EQUAL 0 OR wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${files} files; not \"${holder}\" under MIT:\n  ${wrong}")
endif()
