# Writes dat/my.dat (what a first start would save) and dat/name.dat
# (226 lines) when they are missing; never touches existing files.
file(MAKE_DIRECTORY ${DAT_DIR})
string(ASCII 13 CR)
string(ASCII 10 LF)
set(EOL "${CR}${LF}")

if(NOT EXISTS ${DAT_DIR}/my.dat)
  set(content "${EOL}0${EOL}0${EOL}0${EOL}999${EOL}${EOL}${EOL}${EOL}")
  foreach(i RANGE 0 512)
    string(APPEND content "0${EOL}")
  endforeach()
  file(WRITE ${DAT_DIR}/my.dat.tmp "${content}")
  file(RENAME ${DAT_DIR}/my.dat.tmp ${DAT_DIR}/my.dat)
endif()

if(NOT EXISTS ${DAT_DIR}/name.dat)
  set(content "")
  foreach(i RANGE 1 226)
    string(APPEND content "name${i}${EOL}")
  endforeach()
  file(WRITE ${DAT_DIR}/name.dat "${content}")
endif()
