# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# A room's Windows parts, while they are being written. In a room's
# CMakeLists.txt:
#
#   if(WIN32)
#     darken_windows_parts(darken_files GameFolder_win.cpp SavedFile_win.cpp)
#   else()
#     target_sources(darken_files PRIVATE GameFolder_linux.cpp SavedFile_posix.cpp)
#   endif()
#
# A listed file that exists is built into the library. One that does not
# exist yet leaves the library pending: it still compiles, but whatever
# links it (the game, a test) is left out of the build, and the configure
# names each pending room and its missing files, instead of failing.
function(darken_windows_parts target)
  foreach(file IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      target_sources(${target} PRIVATE ${file})
    else()
      set_property(TARGET ${target} APPEND PROPERTY DARKEN_WINDOWS_MISSING ${file})
      set_property(GLOBAL APPEND PROPERTY DARKEN_WINDOWS_PENDING ${target})
    endif()
  endforeach()
  # The library links even where none of its sources is built yet.
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  # A file added later is found at the next build, not only at the next
  # configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The pending libraries among the targets named and what they link,
# directly or through others.
function(darken_pending_links out)
  get_property(pending GLOBAL PROPERTY DARKEN_WINDOWS_PENDING)
  set(found "")
  if(pending)
    set(queue ${ARGN})
    set(seen "")
    while(queue)
      list(POP_FRONT queue link)
      if(link MATCHES "^\\$<" OR link IN_LIST seen OR NOT TARGET "${link}")
        continue()
      endif()
      list(APPEND seen ${link})
      if(link IN_LIST pending)
        list(APPEND found ${link})
      endif()
      get_target_property(type ${link} TYPE)
      if(NOT type STREQUAL INTERFACE_LIBRARY)
        get_target_property(links ${link} LINK_LIBRARIES)
        if(links)
          list(APPEND queue ${links})
        endif()
      endif()
      get_target_property(passed ${link} INTERFACE_LINK_LIBRARIES)
      if(passed)
        list(APPEND queue ${passed})
      endif()
    endwhile()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Leaves `target` out of the build while a library it links is pending;
# `left_out` is set to ON then.
function(darken_unless_pending left_out target)
  darken_pending_links(pending ${target})
  if(pending)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    list(JOIN pending ", " names)
    message(STATUS "Left out until their Windows parts exist: ${target} (links ${names})")
    set(${left_out} ON PARENT_SCOPE)
  else()
    set(${left_out} OFF PARENT_SCOPE)
  endif()
endfunction()

# The configure's summary of what is pending.
function(darken_report_pending)
  get_property(pending GLOBAL PROPERTY DARKEN_WINDOWS_PENDING)
  list(REMOVE_DUPLICATES pending)
  foreach(target IN LISTS pending)
    get_target_property(missing ${target} DARKEN_WINDOWS_MISSING)
    list(JOIN missing " " missing)
    message(STATUS "Windows parts pending: ${target} lacks ${missing}")
  endforeach()
endfunction()
