# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The Debian package (make deb): what only a package carries, and CPack's
# settings. Uses game_dir and starter of the debian layout.

# The project has no domain of its own yet; the id is a placeholder until
# it has.
set(DARKEN_APP_ID org.example.SamuraiDarken)
set(DARKEN_CONTACT "${DARKEN_TEAM} <${DARKEN_CONTACT_ADDRESS}>")
set(DARKEN_PACKAGE_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where make deb puts the .deb")
set(out ${CMAKE_CURRENT_BINARY_DIR}/debian)

# games/samurai-darken: a link to the executable, which finds its game
# folder through /proc/self/exe wherever it is started from.
get_filename_component(starter_dir ${starter} DIRECTORY)
file(RELATIVE_PATH link_target /${starter_dir} /${game_dir}/samurai-darken)
file(MAKE_DIRECTORY ${out}/starter)
file(CREATE_LINK ${link_target} ${out}/starter/samurai-darken SYMBOLIC)
install(FILES ${out}/starter/samurai-darken DESTINATION ${starter_dir})

configure_file(samurai-darken.metainfo.xml.in ${out}/${DARKEN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${out}/${DARKEN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# lintian from Debian 13 on counts the metainfo as failed for want of a
# web page (AppStream 1.0); Debian 12's knows no such finding and takes an
# override of it for an error.
file(STRINGS /etc/os-release release REGEX "^VERSION_ID=")
string(REGEX MATCH "[0-9]+" release "${release}")
if(release STREQUAL "" OR release GREATER_EQUAL 13)
  install(FILES lintian-overrides DESTINATION share/lintian/overrides RENAME samurai-darken)
endif()

# The copyright file in Debian's machine-readable form, its licence text
# taken from LICENSE: after the copyright line, indented, blank lines as ".".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
# REUSE-IgnoreStart (LICENSE's copyright line, matched here, is not this file's)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license}")
set(DARKEN_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n+" "" license "${license}")
# REUSE-IgnoreEnd
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " DARKEN_LICENSE_TEXT " ${license}")
configure_file(copyright.in ${out}/copyright @ONLY)
install(FILES ${out}/copyright DESTINATION share/doc/samurai-darken)

# The manual page and the changelog, compressed as Debian wants them:
# gzip -9, without a name or time stamp.
execute_process(COMMAND date -u -R -d ${DARKEN_RELEASE_DATE}
  OUTPUT_VARIABLE DARKEN_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(compressed "")
foreach(pair "samurai-darken.6;share/man/man6" "changelog;share/doc/samurai-darken")
  list(GET pair 0 name)
  list(GET pair 1 destination)
  configure_file(${name}.in ${out}/${name} @ONLY)
  add_custom_command(OUTPUT ${out}/gz/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${out}/${name} ${out}/gz/${name}
    COMMAND gzip -9nf ${out}/gz/${name}
    DEPENDS ${out}/${name}
    VERBATIM)
  install(FILES ${out}/gz/${name}.gz DESTINATION ${destination})
  list(APPEND compressed ${out}/gz/${name}.gz)
endforeach()
add_custom_target(darken_package_docs ALL DEPENDS ${compressed})

# The same commit gives the same package, byte for byte, wherever and
# whenever it is built. CPack stamps every file and archive member with
# SOURCE_DATE_EPOCH, which is the release date unless the builder set it.
# dpkg-buildpackage sets it from the changelog's date, which is the release
# date here too.
execute_process(COMMAND date -u -d ${DARKEN_RELEASE_DATE} +%s
  OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${out}/SourceDate.cmake
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${out}/SourceDate.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME samurai-darken)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DARKEN_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sword-training game for the mouse, in nine languages")
set(CPACK_PACKAGE_DESCRIPTION
  "The samurai Darken practises his sword: sweep the mouse pointer quickly\n"
  "and diagonally down across the target picture to make a cut. The story\n"
  "advances with the number of cuts, the hero's face and sword change as\n"
  "he grows, and at 320 cuts a stage is complete. The game is in Japanese,\n"
  "English, Simplified and Traditional Chinese, Korean, German, French,\n"
  "Spanish and Brazilian Portuguese, as the desktop's language asks.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps; the fonts the Japanese texts are drawn
# in, and the English, German, French, Spanish and Portuguese ones.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
# Qt's Wayland platform, for a player whose QT_QPA_PLATFORM asks for it; the
# fonts of the Chinese and Korean texts (56 MB), without which those players
# get the next language they read (src/desktop/Fonts.cpp).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
# dpkg's own default.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_OUTPUT_FILE_PREFIX ${DARKEN_PACKAGE_DIR})
include(CPack)
