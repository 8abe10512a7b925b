# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Writes to OUT the languages of TS_FILES (samurai-darken_<language>.ts)
# that have every message finished, one per line. The game reads it to
# know which translations leave texts to the next language of the player's
# list. OUT changes only when the list does, so the resource is not built
# again for nothing.
set(complete "")
foreach(ts IN LISTS TS_FILES)
  file(STRINGS ${ts} unfinished REGEX "type=\"unfinished\"")
  if(NOT unfinished)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^samurai-darken_" "" language ${name})
    string(APPEND complete "${language}\n")
  endif()
endforeach()
file(WRITE ${OUT}.new "${complete}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
