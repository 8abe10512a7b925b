# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The game folder as a Windows player gets it, made afresh in OUT:
#   cmake -DEXE=<samurai-darken.exe> -DGAME_DIR=<the build's game folder>
#         -DFRESH_DAT_DIR=<fresh save> -DDLL_DIRS=<folders of DLLs>
#         -DPLUGINS=<Qt plugin folder> -DOBJDUMP=<objdump for PE files>
#         -DSTRIP=<strip for PE files>
#         -DLICENCES=<name=file;...> -DOUT=<folder>
#         -P StageFolder.cmake
# The executable, the DLLs it needs (found from its imports and theirs, in
# DLL_DIRS; the system's own are not there and stay out), the Qt platform
# plugin and style, the pictures, sounds, fresh save and name list, the
# game folder's fonts with their licence, and the licences of the rest.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/cg ${OUT}/dat ${OUT}/licences)
file(COPY ${EXE} DESTINATION ${OUT})
file(COPY ${PLUGINS}/platforms/qwindows.dll DESTINATION ${OUT}/platforms)
file(COPY ${PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION ${OUT}/styles)

file(GLOB pictures ${GAME_DIR}/cg/*.bmp)
file(GLOB sounds ${GAME_DIR}/dat/*.wav)
if(NOT pictures OR NOT sounds)
  message(FATAL_ERROR "${GAME_DIR} has no pictures or no sounds")
endif()
file(COPY ${pictures} DESTINATION ${OUT}/cg)
file(COPY ${sounds} ${FRESH_DAT_DIR}/my.dat ${FRESH_DAT_DIR}/name.dat DESTINATION ${OUT}/dat)
if(NOT EXISTS ${GAME_DIR}/fonts)
  message(FATAL_ERROR "${GAME_DIR} has no fonts")
endif()
file(COPY ${GAME_DIR}/fonts DESTINATION ${OUT})
foreach(row IN LISTS LICENCES)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${row}")
  configure_file(${CMAKE_MATCH_2} ${OUT}/licences/${CMAKE_MATCH_1} COPYONLY)
endforeach()

# The DLLs, from the imports of each program file shipped.
set(queue ${OUT}/samurai-darken.exe ${OUT}/platforms/qwindows.dll ${OUT}/styles/qwindowsvistastyle.dll)
set(shipped "")
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" key)
    if(key IN_LIST shipped)
      continue()
    endif()
    foreach(dir IN LISTS DLL_DIRS)
      if(EXISTS ${dir}/${dll})
        file(COPY ${dir}/${dll} DESTINATION ${OUT})
        list(APPEND shipped ${key})
        list(APPEND queue ${OUT}/${dll})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
# Without their symbols, which no player's backtrace reads: the GCC
# runtime alone would be 24 MB.
file(GLOB_RECURSE programs ${OUT}/*.dll ${OUT}/*.exe)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(JOIN shipped " " shipped)
message(STATUS "The DLLs shipped: ${shipped}")
