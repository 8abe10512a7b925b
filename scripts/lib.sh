# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The build's facts for a script, sourced with the build folder:
#   . scripts/lib.sh BUILD_DIR
# sets what the build's facts.sh holds (DARKEN_VERSION, DARKEN_GAME_DIR,
# DARKEN_FRESH_DAT_DIR, DARKEN_USER_GAME_SUBDIR, DARKEN_DEBIAN_GAME_SUBDIR;
# from the top CMakeLists.txt) and, once the build has made it, captions.sh
# (DARKEN_TITLE_CAPTION, DARKEN_TRAINING_CAPTION, DARKEN_BOX_CAPTION, and the
# same in each translation: DARKEN_TITLE_CAPTION_EN ...; read from the
# screens by tools/window_captions). See cmake/ShellFacts.cmake.
if [ ! -f "${1:?build folder}/facts.sh" ]; then
    echo "${0##*/}: $1 is not a configured build folder (make configure)" >&2
    exit 1
fi
. "$1/facts.sh"
if [ -f "$1/captions.sh" ]; then
    . "$1/captions.sh"
fi
