#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game in English, as a player whose desktop asks for it reads it
# through a real X server and a screen reader's view (AT-SPI): the title
# screen's pages and buttons, the story line after ten cuts, the farewell
# box and an error box, each as the English translation has it. Run under
# scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

# Debian's python, which has the AT-SPI bindings (python3-gi).
texts() { /usr/bin/python3 "$SOURCE_DIR/tests/e2e/texts.py" "$@"; }
english() { texts ts "$SOURCE_DIR/translations/samurai-darken_en.ts" "$@"; }
shows() { texts shows "$game_pid" "$@"; }

# The accessibility bus runs before the game starts, as on a desktop with a
# screen reader; the game then offers its texts there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
english_game() { start_game "$work/game" SDL_AUDIODRIVER=dummy LANGUAGE=en QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; }

# --- The title screen, training, the farewell ----------------------------------
fresh_game
english_game
title=$(wait_window "$DARKEN_TITLE_CAPTION_EN" "$game_pid")
check "the title window has its English caption" test -n "$title"
check "the first page" shows "$DARKEN_TITLE_CAPTION_EN" "$(english TitleScreen 侍・ダルケンの修行！！)"
check "the way into training" shows "$DARKEN_TITLE_CAPTION_EN" "$(english TitleScreen 修行する)"
page() { # x, y of a page button on the title screen, the page's source
    click "$title" "$1" "$2"
    shows "$DARKEN_TITLE_CAPTION_EN" "$(english TitleScreen "$3")"
}
check "the story's first page" page 294 48 侍ダルケンの生い立ち（１ｐ）
check "its second page" page 344 48 侍ダルケンの生い立ち（２ｐ）
check "the hero's profile" page 318 80 $'侍ダルケン\n\n本名'

check "the training window opens with its English caption" \
    open_training "$title" "$game_pid" "$DARKEN_TRAINING_CAPTION_EN"
check "the instruction" shows "$DARKEN_TRAINING_CAPTION_EN" "$(english StageRules マウスを絵の上で斜めに振り下ろしましょう)"
for i in 1 2 3 4 5; do
    stroke_cut 90 60 160 204
    stroke_cut 160 60 90 204
done
check "the story line after ten cuts" shows "$DARKEN_TRAINING_CAPTION_EN" "$(english Milestones やあ！！)"
wmctrl -i -c "$training"
title=$(wait_window "$DARKEN_TITLE_CAPTION_EN" "$game_pid")

wmctrl -i -c "$title"
farewell=$(wait_window "$DARKEN_BOX_CAPTION_EN" "$game_pid")
check "the farewell box has the English caption" test -n "$farewell"
check "and the English farewell" texts described "$game_pid" "$DARKEN_BOX_CAPTION_EN" "$(english Game 剣上達したぞ！)"
answer "$farewell"
check "the game ends after it" wait_exit
check "the ten cuts were saved" test "$(saved_count)" = 10

# --- An error box --------------------------------------------------------------
sed -i '4s/.*/ten\r/' "$work/game/dat/my.dat"
english_game
box=$(wait_window "$DARKEN_BOX_CAPTION_EN" "$game_pid")
check "a count that is no number: an error box with the English caption" test -n "$box"
# The box adds a full stop by the same rule as in Japanese (errorBoxText).
check "and the English error" texts described "$game_pid" "$DARKEN_BOX_CAPTION_EN" "$(english FileError 入力値が数値ではありません)."
answer "$box"
title=$(wait_window "$DARKEN_TITLE_CAPTION_EN" "$game_pid")
check "the game goes on to its title screen" test -n "$title"
wmctrl -i -c "$title"
farewell=$(wait_window "$DARKEN_BOX_CAPTION_EN" "$game_pid") && answer "$farewell"
check "and ends after its farewell" wait_exit
