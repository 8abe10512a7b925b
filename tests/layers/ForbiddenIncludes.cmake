# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails naming every include under SOURCE_DIR whose path matches PATTERN,
# leaving out the files below SOURCE_DIR/EXCEPT when that is given.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
  if(EXCEPT AND name MATCHES "^${EXCEPT}/")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${PATTERN}")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes that no source here may have:${found}")
endif()
