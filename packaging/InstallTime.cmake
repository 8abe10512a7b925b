# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The install steps that depend on where the game is installed, which is
# known only when it is installed (`cmake --install --prefix`, or CPack's
# staging): the desktop entry names the executable by its full path, and a
# fresh save goes in only where the player has none.
set(game_folder "${CMAKE_INSTALL_PREFIX}/${DARKEN_GAME_SUBDIR}")
set(starter "${CMAKE_INSTALL_PREFIX}/${DARKEN_STARTER_SUBPATH}")

# A reinstall keeps the player's progress; a link the player made to keep
# it elsewhere counts as a save even where it points nowhere. Not recorded
# in the install manifest, so that an uninstall leaves it.
set(save "$ENV{DESTDIR}${game_folder}/dat/my.dat")
if(EXISTS "${save}" OR IS_SYMLINK "${save}")
  message(STATUS "Keeping: ${save}")
else()
  message(STATUS "Installing: ${save}")
  file(COPY "${DARKEN_FRESH_DAT_DIR}/my.dat" DESTINATION "$ENV{DESTDIR}${game_folder}/dat"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# Exec holds a quoted argument: ", `, $ and \ are escaped inside the
# quotes, then \ once more as in every value, and % is doubled (a field
# code otherwise). TryExec is a plain value.
if(starter MATCHES "[\r\n\t]")
  message(FATAL_ERROR "A desktop entry cannot name the path ${starter}")
endif()
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${starter}")
string(REPLACE "\\" "\\\\" command "${command}")
string(REPLACE "%" "%%" command "${command}")
string(REPLACE "\\" "\\\\" path "${starter}")
file(READ "${DARKEN_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@EXEC_COMMAND@" "\"${command}\"" entry "${entry}")
string(REPLACE "@EXEC_PATH@" "${path}" entry "${entry}")
file(WRITE "${DARKEN_INSTALL_WORK_DIR}/samurai-darken.desktop" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
  FILES "${DARKEN_INSTALL_WORK_DIR}/samurai-darken.desktop")
