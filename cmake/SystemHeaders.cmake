# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Fails naming every source under SOURCE_DIR that reaches for the system or
# a library outside the room that owns it:
#
# - a system's headers and tests of the system only in a file named for
#   the system (Name_posix.cpp, _unix, _linux, _x11, _xcb, _wayland,
#   _windows, _win) or in a folder of one of those names;
# - Windows' headers (<windows.h>, <aclapi.h>, <shlobj.h>...) only in a
#   file or folder named for Windows (_win, _windows), never in another
#   system's; the names are read in any case, as Windows reads them;
# - such files only in the rooms, never in the game's own libraries;
# - each library's headers only in the rooms that own it.
#
# With -DTESTS=ON (for tests/ and bench/) only the first holds: a test of
# the progress record may have a system's part of its own, and a test may
# reach for SDL or xcb as the program it drives does.
set(system_name "(^|/|_)(posix|unix|linux|x11|xcb|wayland|windows|win)(\\.[a-z]+)?(/|$)")
set(game_libraries "^(state|training_rules|sound|title|training|app|language)/")
set(system_headers "^[ \t]*#[ \t]*include[ \t]*<(unistd\\.h|fcntl\\.h|sys/|xcb/|wayland-client|windows\\.h)")
set(windows_name "(^|/|_)(windows|win)(\\.[a-z]+)?(/|$)")
set(windows_headers "^[ \t]*#[ \t]*include[ \t]*<(win[a-z0-9_]*|[a-z]*api[a-z0-9]*|sddl|shlobj|shlobj_core|shlwapi|shellapi|knownfolders|objbase|userenv|wtsapi32|dwmapi|mmdeviceapi|audioclient|tlhelp32|psapi|io|direct|share|ws2tcpip|afunix|ntdef|ntstatus|versionhelpers)\\.h>")
set(system_tests "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif).*(_WIN32|__linux__|Q_OS_)")
# A library's header, and the folders that may include it.
set(owned_headers
  "[<\"](SDL2/)?SDL"      "^audio/device/"
  "<soxr\\.h>"            "^audio/"
  "<xcb/"                 "^desktop/"
  "<wayland-"             "^desktop/")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(found "")
foreach(name IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${name} lines REGEX "^[ \t]*#")
  if(NOT name MATCHES "${windows_name}")
    foreach(line IN LISTS lines)
      string(TOLOWER "${line}" lower)
      if(lower MATCHES "${windows_headers}")
        string(APPEND found "\n  ${name}: ${line} (only in a file named for Windows)")
      endif()
    endforeach()
  endif()
  if(name MATCHES "${system_name}")
    if(NOT TESTS AND name MATCHES "${game_libraries}")
      string(APPEND found "\n  ${name}: a system's part in the game's own code")
    endif()
  else()
    foreach(line IN LISTS lines)
      if(line MATCHES "${system_headers}" OR line MATCHES "${system_tests}")
        string(APPEND found "\n  ${name}: ${line} (only in a file named for the system)")
      endif()
    endforeach()
  endif()
  set(rows ${owned_headers})
  if(TESTS)
    set(rows "")
  endif()
  while(rows)
    list(POP_FRONT rows header owners)
    if(NOT name MATCHES "${owners}")
      foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*${header}")
          string(APPEND found "\n  ${name}: ${line} (only below ${owners})")
        endif()
      endforeach()
    endif()
  endwhile()
endforeach()
if(found)
  message(FATAL_ERROR "Includes and tests outside the rooms that own them:${found}")
endif()
