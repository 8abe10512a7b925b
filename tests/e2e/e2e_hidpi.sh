#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game on a screen with a scale factor of 2: both windows keep
# their layout, doubled, and strokes of the real pointer cut as before.
# Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

fresh_game
start_game "$work/game" SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=2
S=2
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "title keeps its layout, doubled" test "$(window_size "$title")" = 738x388
open_training "$title" "$game_pid"
check "training keeps its layout, doubled" test "$(window_size "$training")" = 1082x546
stroke_cut 90 60 160 204
stroke_cut 160 60 90 204

wmctrl -i -c "$training"
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
origin "$title" >/dev/null
close_title "$title"
check "the game ends after the farewell" wait_exit
check "both strokes were cuts (got '$(saved_count)')" test "$(saved_count)" = 2
