# Writes OUT: the languages of TS_FILES (samurai-darken_<language>.ts) that
# have every message finished, one a line. The game reads it to know where
# a translation leaves texts to the next language of the player's list.
set(complete "")
foreach(ts IN LISTS TS_FILES)
  file(STRINGS ${ts} unfinished REGEX "type=\"unfinished\"")
  if(NOT unfinished)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^samurai-darken_" "" language ${name})
    string(APPEND complete "${language}\n")
  endif()
endforeach()
file(WRITE ${OUT}.new "${complete}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
