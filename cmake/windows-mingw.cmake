# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers.
#   cmake -S . -B build-windows --toolchain cmake/windows-mingw.cmake \
#         -DDARKEN_WINDOWS_PREFIX=<the folder scripts/windows-toolchain prints>
# The prefix holds Qt, SDL2 and libsoxr built for Windows. Without it the
# file serves to build those libraries themselves.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)

# The posix-thread compilers: std::thread and std::mutex need them.
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# A try_compile and the libraries' own checks see the same prefix.
set(DARKEN_WINDOWS_PREFIX "$ENV{DARKEN_WINDOWS_PREFIX}" CACHE PATH
  "Qt, SDL2 and libsoxr built for Windows (scripts/windows-toolchain)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DARKEN_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
if(DARKEN_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${DARKEN_WINDOWS_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${DARKEN_WINDOWS_PREFIX})
  # pkg-config reads only the prefix's files, never the host's. The files
  # name their folders from their own place, so the prefix may move.
  set(ENV{PKG_CONFIG_LIBDIR} ${DARKEN_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
# The host's programs (moc, uic, rcc, lrelease) run here; what is linked
# comes from the Windows folders alone.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A Qt built for Windows takes its tools from the host's Qt of the same
# version.
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host's Qt CMake files")

if(DARKEN_WINDOWS_PREFIX)
  # Tests start under Wine, with the DLLs' folders on its path. Their
  # Wine prefix is made once, in the build folder, unless WINEPREFIX names
  # one (make test-windows gives a fresh one to each run).
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-run ${DARKEN_WINDOWS_PREFIX} ${CMAKE_BINARY_DIR}/wine)
  # A test program is asked for its tests when the tests run, not while
  # the build runs, so building needs no Wine.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
