# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Facts of the build for its shell scripts, which read them through
# scripts/lib.sh: facts.sh in the build folder, written when the build is
# configured, and captions.sh, the window captions, written by the build
# (tools/).
#
#   darken_shell_assignments(OUT NAME value [NAME value ...])
#
# OUT: one line NAME='value' for each pair, the value quoted for the shell.
function(darken_shell_assignments out)
  set(text "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name value)
    string(REPLACE "'" "'\\''" value "${value}")
    string(APPEND text "${name}='${value}'\n")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
