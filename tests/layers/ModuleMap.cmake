# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails unless the rows of DOC's table of libraries (a library, then its
# folder) are the rows of MAP, in any order.
file(STRINGS ${DOC} documented REGEX "^\\| `darken_[a-z_]+` \\| `src/" ENCODING UTF-8)
file(STRINGS ${MAP} built ENCODING UTF-8)
list(SORT documented)
list(SORT built)
if(NOT documented STREQUAL built)
  list(JOIN documented "\n  " documented)
  list(JOIN built "\n  " built)
  message(FATAL_ERROR "The module map of ${DOC}:\n  ${documented}\nThe libraries as built:\n  ${built}")
endif()
