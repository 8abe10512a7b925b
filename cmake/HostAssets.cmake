# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# darken_assets, darken_fresh_dat and fresh_dat for a build whose pictures,
# sounds and fresh save cannot be made here: the tools that make them run
# on this machine (and need Qt Svg), so a build for Windows takes them from
# a build for this machine. Only what that build made: its game folder's
# dat/ may also hold a developer's progress, so the fresh save comes from
# its fresh/ folder.
set(DARKEN_HOST_GAME_DIR "" CACHE PATH
  "The game folder of a build for this machine, whose pictures and sounds this build takes")
if(NOT EXISTS "${DARKEN_HOST_GAME_DIR}/cg")
  message(FATAL_ERROR "This build takes the pictures of a build for this machine: "
    "-DDARKEN_HOST_GAME_DIR=<that build>/game, after its darken_assets and fresh_dat")
endif()
get_filename_component(DARKEN_HOST_BUILD_DIR ${DARKEN_HOST_GAME_DIR} DIRECTORY)
add_custom_target(darken_assets ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${DARKEN_HOST_BUILD_DIR} -DTO=${CMAKE_BINARY_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/CopyHostAssets.cmake
  COMMENT "Taking the pictures, sounds, icons and fresh save of ${DARKEN_HOST_BUILD_DIR}"
  VERBATIM)
# Where none is there yet, the fresh save goes into the game folder too,
# as darken_fresh_dat does on this machine.
add_custom_target(darken_fresh_dat ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${DARKEN_FRESH_DAT_DIR} -DTO=${DARKEN_GAME_DIR}/dat -DKEEP=ON
          -P ${CMAKE_CURRENT_LIST_DIR}/CopyHostAssets.cmake
  VERBATIM)
add_dependencies(darken_fresh_dat darken_assets)
add_custom_target(fresh_dat DEPENDS darken_assets)
