#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game with a real X server, window manager and pointer: open
# training, cut with the buttons up, leave, close the title window as a user
# would, answer the farewell, and read the saved progress. Then a start-up
# without any sound output device. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

# --- A short game -----------------------------------------------------------
fresh_game
start_game "$work/game" SDL_AUDIODRIVER=dummy

title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "title window appears with its caption" test -n "$title"
origin "$title" >/dev/null # once it has settled
title_geometry=$(xwininfo -id "$title" | grep -E 'Absolute|Width|Height' | tr -s ' ')

check "training window opens" open_training "$title" "$game_pid"
check "title window hides during training" window_gone "$title"

stroke_cut 90 60 160 204
stroke_cut 160 60 90 204
stroke_cut 90 60 160 204
# Dragged with the left button held: the pressed zone keeps the pointer.
xdotool mousemove --sync $((wx + 90)) $((wy + 60)) mousedown 1 \
        mousemove --sync $((wx + 160)) $((wy + 204)) sleep 0.25 mouseup 1 \
        mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15
# Reverse stroke: up from the end zone.
xdotool mousemove --sync $((wx + 160)) $((wy + 204)) mousemove --sync $((wx + 90)) $((wy + 60)) \
        sleep 0.25 mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15

wmctrl -i -c "$training"
check "closing training brings the title back" test -n "$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")"
check "title comes back where it was" \
    test "$(xwininfo -id "$title" | grep -E 'Absolute|Width|Height' | tr -s ' ')" = "$title_geometry"
check "nothing saved by leaving training" cmp -s "$work/game/dat/my.dat" "$DARKEN_FRESH_DAT_DIR/my.dat"

close_title "$title"
check "closing the title shows the farewell box" test -n "$farewell"
check "the game ends after the farewell" wait_exit
check "and exits cleanly" test "$(cat "$work/status" 2>/dev/null)" = 0
count=$(saved_count)
check "three cuts were counted and saved (got '$count')" test "$count" = 3
check "the save keeps its 521 CR LF lines" test "$(grep -c $'\r$' "$work/game/dat/my.dat")" = 521

# --- No sound output device ---------------------------------------------------
start_game "$work/game" SDL_AUDIODRIVER=alsa
box=$(wait_window "$BOX_CAPTION" "$game_pid")
check "no output device: an error box appears" test -n "$box"
check "no game window is shown" \
    test -z "$(xdotool search --all --pid "$game_pid" --name "$DARKEN_TRAINING_CAPTION" 2>/dev/null)"
[ -n "$box" ] && answer "$box"
check "the program ends" wait_exit
check "with a failure status" test "$(cat "$work/status" 2>/dev/null)" != 0
check "and names the error" grep -q "EWaveMixError: No wave output devices available" "$work/out.log"

