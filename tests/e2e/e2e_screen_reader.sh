#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game in English as a screen reader sees it (AT-SPI), through a
# real X server: the title window a frame; in training the pictures named
# for what they show, the count in the window's description, the story
# line's changes heard as they come, and neither the invisible zones nor
# the background. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

texts() { /usr/bin/python3 "$SOURCE_DIR/tests/e2e/texts.py" "$@"; }
english() { texts ts "$SOURCE_DIR/translations/samurai-darken_en.ts" "$@"; }
training_holds() { texts holds "$game_pid" "$DARKEN_TRAINING_CAPTION_EN" "$@"; }
described() { texts described "$game_pid" "$DARKEN_TRAINING_CAPTION_EN" "$(english TrainingScreen 斬った数 |
                                                                             sed "s/%1/$1/; s/%2/320/")"; }

# A screen reader listens before the game starts, so the game knows from
# its start that name changes are wanted.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
heard=$work/heard
/usr/bin/python3 "$SOURCE_DIR/tests/e2e/texts.py" listen "$heard" &
listener=$!
trap 'kill "$listener" 2>/dev/null; finish; exit $?' EXIT
for _ in $(seq 200); do grep -q '^listening$' "$heard" 2>/dev/null && break; sleep 0.05; done
check "a screen reader listens" grep -q '^listening$' "$heard"
hears() { # a story line: heard from the game's label COUNT times (1)
    local line="$game_pid	label	$1"
    for _ in $(seq 100); do grep -qxF "$line" "$heard" && break; sleep 0.05; done
    [ "$(grep -cxF "$line" "$heard")" = "${2:-1}" ] || { echo "heard:"; cat "$heard"; return 1; }
}

fresh_game
sed -i '4s/.*/109\r/' "$work/game/dat/my.dat"
start_game "$work/game" SDL_AUDIODRIVER=dummy LANGUAGE=en QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
title=$(wait_window "$DARKEN_TITLE_CAPTION_EN" "$game_pid")
check "the title window is a frame" \
    texts holds "$game_pid" "$DARKEN_TITLE_CAPTION_EN" frame "$DARKEN_TITLE_CAPTION_EN"

check "the training window opens" open_training "$title" "$game_pid" "$DARKEN_TRAINING_CAPTION_EN"
check "the target" training_holds image "$(english PictureNames 的)"
check "the hero" training_holds image "$(english PictureNames ダルケン)"
check "his sword" training_holds image "$(english PictureNames 名刀・風林火山)"
check "the count in the window's description" described 109
check "no zone or background: everything has a name" texts unnamed "$game_pid" "$DARKEN_TRAINING_CAPTION_EN"

stroke_cut 90 60 160 204
story110=$(english Milestones 負けられぬっ)
check "the story line at 110 cuts is heard" hears "$story110"
check "the hero's portrait of 110 cuts" training_holds image "$(english PictureNames 歯を食いしばるダルケン)"
check "the count after the cut" described 110
for _ in 1 2 3 4 5; do
    stroke_cut 160 60 90 204
    stroke_cut 90 60 160 204
done
check "at 120 the power-up is heard" hears "$(english Milestones 名刀「風林火山」がパワーアップした！)"
check "and the line of 110 was said once" hears "$story110" 1
check "the sword of 120 cuts" training_holds image "$(english PictureNames 研ぎ澄まされた風林火山)"

# The technique's button lies below the window's client area; a screen
# reader presses it all the same.
check "the special technique pressed by its action" \
    texts press "$game_pid" "$DARKEN_TRAINING_CAPTION_EN" "$(english TrainingScreen 奥義・雷鳴剣)"
check "completes the stage" training_holds image "$(english PictureNames 的（修行完了）)"
check "where the target was" texts lacks "$game_pid" "$DARKEN_TRAINING_CAPTION_EN" image "$(english PictureNames 的)"
check "its last line is heard" hears "$(english Milestones てやああああああ)"
check "the full count" described 320

wmctrl -i -c "$training"
title=$(wait_window "$DARKEN_TITLE_CAPTION_EN" "$game_pid")
wmctrl -i -c "$title"
farewell=$(wait_window "$DARKEN_BOX_CAPTION_EN" "$game_pid") && answer "$farewell"
check "the game ends" wait_exit
