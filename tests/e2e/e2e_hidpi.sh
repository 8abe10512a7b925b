#!/bin/bash
# The built game on a screen with a scale factor of 2: both windows keep
# their layout, doubled, and strokes of the real pointer cut as before.
# Run under scripts/with-xserver.
set -uo pipefail

GAME_DIR=${1:?game folder}
SOURCE_DIR=${2:?source folder}
. "$(dirname "$0")/lib.sh"

size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

fresh_game
start_game "$work/game" SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=2
S=2
title=$(wait_window "$TITLE" "$game_pid")
check "title keeps its layout, doubled" test "$(size "$title")" = 738x388
read -r tx ty < <(origin "$title")
# "修行する" at (268,128) 101x65, in logical pixels.
xdotool mousemove --sync $((tx + S * 318)) $((ty + S * 160)) click 1
training=$(wait_window "修行" "$game_pid")
check "training keeps its layout, doubled" test "$(size "$training")" = 1082x546
read -r wx wy < <(origin "$training")
cut 90 60 160 204
cut 160 60 90 204

wmctrl -i -c "$training"
title=$(wait_window "$TITLE" "$game_pid")
origin "$title" >/dev/null
wmctrl -i -c "$title"
farewell=$(wait_window "侍ダルケン" "$game_pid")
[ -n "$farewell" ] && answer "$farewell"
check "the game ends after the farewell" wait_exit
check "both strokes were cuts (got '$(saved_count)')" test "$(saved_count)" = 2
