# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# cmake -DFROM=<build folder> -DTO=<build folder> -P CopyHostAssets.cmake
#   the pictures, sounds, icons and fresh save of one build into another
#   (see HostAssets.cmake);
# cmake -DFROM=<fresh dat> -DTO=<game folder>/dat -DKEEP=ON -P ...
#   the fresh save where the folder has none.
if(KEEP)
  foreach(name my.dat name.dat)
    if(NOT EXISTS ${TO}/${name})
      file(COPY ${FROM}/${name} DESTINATION ${TO})
    endif()
  endforeach()
  return()
endif()
file(GLOB pictures ${FROM}/game/cg/*.bmp)
file(GLOB sounds ${FROM}/game/dat/*.wav)
set(fresh ${FROM}/fresh/dat/my.dat ${FROM}/fresh/dat/name.dat)
foreach(needed IN LISTS fresh ITEMS ${FROM}/game/samurai-darken.png ${FROM}/icons/samurai-darken.ico)
  if(NOT EXISTS ${needed})
    set(missing ${needed})
  endif()
endforeach()
if(NOT pictures OR NOT sounds OR missing)
  message(FATAL_ERROR "${FROM} lacks its pictures, sounds, icons or fresh save: "
    "build its darken_assets and fresh_dat first")
endif()
file(COPY ${pictures} DESTINATION ${TO}/game/cg)
file(COPY ${sounds} DESTINATION ${TO}/game/dat)
file(COPY ${FROM}/game/samurai-darken.png DESTINATION ${TO}/game)
file(COPY ${fresh} DESTINATION ${TO}/fresh/dat)
file(COPY ${FROM}/icons/samurai-darken.ico DESTINATION ${TO}/icons)
