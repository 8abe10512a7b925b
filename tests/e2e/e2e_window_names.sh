#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The old X11 name of each window (WM_NAME), as tools that read it see it,
# with the built game started without any locale and with a UTF-8 one: the
# title window, the training window and the farewell box. Tools that read
# WM_NAME decode it by its type: STRING is Latin-1. Run under
# scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

# Windows are found by their _NET_WM_NAME here, which Qt always writes
# right, so that a wrong WM_NAME fails its own check rather than the search.
find_by_net_name() { # caption, pid -> window id
    local id
    for _ in $(seq 200); do
        for id in $(xdotool search --all --pid "$2" --name '.' 2>/dev/null); do
            [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ] &&
                xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

wm_name() { xprop -id "$1" WM_NAME 2>/dev/null; }

# The game writes the name again once it sees Qt's, so it may come a moment
# after the window. Either type that says how the bytes are encoded reads
# right: Qt 6.4 without a UTF-8 locale writes STRING, which the game then
# writes again as UTF8_STRING; Qt 6.8 takes a UTF-8 locale itself and
# writes COMPOUND_TEXT.
wm_name_is() { # window id, caption
    local name
    for _ in $(seq 100); do
        name=$(wm_name "$1")
        case $name in
        "WM_NAME(UTF8_STRING) = \"$2\"" | "WM_NAME(COMPOUND_TEXT) = \"$2\"") return 0 ;;
        esac
        sleep 0.05
    done
    echo "  got: $(wm_name "$1")"
    return 1
}

while read -r label env_args <&3; do
    fresh_game >/dev/null
    # lib.sh sets LC_ALL for the tests themselves; the game gets only what
    # the row gives it.
    env -u LC_ALL -u LANG -u LC_CTYPE -u LC_MESSAGES $env_args SDL_AUDIODRIVER=dummy \
        "$work/game/samurai-darken" >"$work/out.log" 2>&1 &
    game_pid=$!
    title=$(find_by_net_name "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$label: the title window appears" test -n "$title"
    check "$label: its WM_NAME is its caption" \
        wm_name_is "$title" "$DARKEN_TITLE_CAPTION"

    click "$title" 318 160 # 修行する
    training=$(find_by_net_name "$DARKEN_TRAINING_CAPTION" "$game_pid")
    check "$label: the training window's WM_NAME is its caption" \
        wm_name_is "$training" "$DARKEN_TRAINING_CAPTION"
    wmctrl -i -c "$training"
    title=$(find_by_net_name "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$label: the title window's WM_NAME once it is back" \
        wm_name_is "$title" "$DARKEN_TITLE_CAPTION"

    wmctrl -i -c "$title"
    farewell=$(find_by_net_name "$BOX_CAPTION" "$game_pid")
    check "$label: the farewell box's WM_NAME is its caption" \
        wm_name_is "$farewell" "$BOX_CAPTION"
    # xdotool finds windows by WM_NAME, as the other tests do.
    check "$label: xdotool finds the box by its caption" \
        test -n "$(wait_window "$BOX_CAPTION" "$game_pid")"
    answer "$farewell"
    check "$label: the game ends" wait_exit
done 3<<'ROWS'
no-locale
C.UTF-8 LANG=C.UTF-8
ROWS
