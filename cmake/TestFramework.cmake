# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# GoogleTest for the tests: GTest::gtest and GTest::gtest_main.
# make build installs no test packages: without GoogleTest the game builds
# without its tests (make test installs it), and DARKEN_TESTS turns off.
# Debian's libraries are built for this machine alone, so a cross build
# compiles GoogleTest from Debian's sources of it (googletest).
if(CMAKE_CROSSCOMPILING)
  set(googletest_source /usr/src/googletest)
  if(EXISTS ${googletest_source}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  else()
    message(STATUS "No tests: ${googletest_source} is missing (the package googletest)")
    set(DARKEN_TESTS OFF)
  endif()
else()
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(STATUS "No tests: GoogleTest is not installed (make test installs it)")
    set(DARKEN_TESTS OFF)
  endif()
endif()
