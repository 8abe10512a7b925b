# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The Wine prefix of a ctest run of a build for Windows. The tests start
# through the emulator (scripts/windows-run, cmake/windows-mingw.cmake),
# whose prefix is the build folder's wine/; the first start makes it
# (wineboot -u, about 7 s) while the others wait. WinePrefix.made makes it
# before any test, and WinePrefix.removed, after the last, stops its
# wineserver and removes it: a prefix is big (about 700 MB) and quick to
# make, so none is kept from one run to the next.
set(DARKEN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The tests for Windows run under Wine: configure with "
    "--toolchain cmake/windows-mingw.cmake -DDARKEN_WINDOWS_PREFIX=<scripts/windows-toolchain's folder>")
endif()
add_test(NAME WinePrefix.made COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit 0)
add_test(NAME WinePrefix.removed
  COMMAND sh -c "WINEPREFIX=\"$1\" wineserver -k 2>/dev/null; rm -rf \"$1\"" sh ${DARKEN_WINE_PREFIX})
set_tests_properties(WinePrefix.made PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(WinePrefix.removed PROPERTIES FIXTURES_CLEANUP wine_prefix)
set(DARKEN_TEST_PROPERTIES PROPERTIES FIXTURES_REQUIRED wine_prefix)
