#!/bin/bash
# The built game under the language settings of a desktop, with and without
# the Chinese and Korean fonts: its windows and boxes speak the first
# language of the player's list whose fonts are installed. Run under
# scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

# The tests' LC_ALL is C.UTF-8 (lib.sh), the one locale a machine surely
# has, which LANGUAGE overrides; LANG and LC_ALL are held by the usage's
# table (LanguageChoiceTest.cpp).
#
# A font configuration without the Noto CJK fonts, as a machine that did
# not install the package's recommendations.
without_cjk_fonts=FONTCONFIG_FILE=$SOURCE_DIR/tests/language/without-cjk-fonts.conf

caption() { # the caption variable's name, the language's suffix (ZH_CN)
    local name=$1${2:+_$2}
    echo "${!name}"
}

# Starts the game, waits for its title window in the language expected, then
# closes it through the farewell box, whose caption is in that language too.
speaks() { # language suffix expected ("" for Japanese), env...
    local expected=$1; shift
    start_game "$work/game" SDL_AUDIODRIVER=dummy "$@"
    local title farewell
    if title=$(wait_window "$(caption DARKEN_TITLE_CAPTION "$expected")" "$game_pid"); then
        wmctrl -i -c "$title"
        if farewell=$(wait_window "$(caption DARKEN_BOX_CAPTION "$expected")" "$game_pid"); then
            answer "$farewell"
            wait_exit && return 0
        fi
    fi
    # Another language, or none: the game is ended so that the next can start.
    kill "$game_pid"
    wait_exit
    return 1
}

fresh_game
check "Simplified Chinese where its fonts are there" speaks ZH_CN LANGUAGE=zh_CN:fr
check "French in its place without them" speaks FR LANGUAGE=zh_CN:fr "$without_cjk_fonts"
check "Korean, then Traditional Chinese, without both: English" speaks EN LANGUAGE=ko:zh_TW "$without_cjk_fonts"
check "Korean where its fonts are there" speaks KO LANGUAGE=ko_KR.UTF-8
check "an entry that names no language is passed over" speaks DE LANGUAGE=deutsch:de LANG=C.UTF-8
check "Japanese before the others, without the fonts too" speaks "" LANGUAGE=ja:zh_TW "$without_cjk_fonts"
