# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Helpers of the end-to-end tests: a private runtime folder, checks that
# count, a game of their own to start, and the game's windows through the X
# server (scripts/xwindows.sh). Sourced with BUILD set to the build folder,
# whose facts it reads (scripts/lib.sh).

SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$SOURCE_DIR/scripts/lib.sh" "${BUILD:?build folder}"
. "$SOURCE_DIR/scripts/xwindows.sh"
: "${DARKEN_TITLE_CAPTION:?$BUILD has no captions.sh: build the game first}"
# The strokes' moves, each read by the game before the next (xwindows.sh).
ANSWERED_MOVES=$BUILD/tests/e2e/answered_moves
[ -x "$ANSWERED_MOVES" ] || { echo "FAILED: $ANSWERED_MOVES is not built"; exit 1; }

# The game speaks the desktop's language: the tests run it as for a player
# who chose none, in Japanese, whatever the machine running them has set
# (the English test asks for English itself).
export LC_ALL=C.UTF-8
unset LANGUAGE

# The captions of the game's message boxes, which the tests check as a
# player reads them: the application title, and the reset's question.
BOX_CAPTION=$DARKEN_BOX_CAPTION
CONFIRM_CAPTION="確認"
# What a second start for the same save says on standard error.
ALREADY_RUNNING="samurai-darken: 侍ダルケンはもう起動しています"

passed=0
failed=0
work=$(mktemp -d)
game_pid=""

# Each test has a runtime folder of its own, where the game keeps the guard
# of its save; Qt also warns without one.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run

finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    xdotool keyup Return keyup alt keyup F4 2>/dev/null || true
    rm -rf "$work"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
trap 'finish; exit $?' EXIT

check() { # name, then a command that must succeed
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $name"
    else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

within() { # tries 50 ms apart, then a command that must come to succeed
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

start_game() { # game folder, extra env...
    local dir=$1; shift
    env "$@" "$dir/samurai-darken" >"$work/out.log" 2>&1 &
    game_pid=$!
}

wait_exit() {
    local i
    for i in $(seq 200); do
        kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; echo $? >"$work/status"; game_pid=""; return 0; }
        sleep 0.05
    done
    return 1
}

fresh_game() { # a copy of the game with the save of a first start
    rm -rf "$work/game"
    cp -r "$DARKEN_GAME_DIR" "$work/game"
    cp "$DARKEN_FRESH_DAT_DIR/my.dat" "$work/game/dat/my.dat"
}

saved_count() { sed -n '4p' "$work/game/dat/my.dat" | tr -d '\r'; }

train_three_cuts() { # from the title screen to training, three cuts, left open
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    open_training "$title" "$game_pid"
    stroke_cut 90 60 160 204
    stroke_cut 160 60 90 204
    stroke_cut 90 60 160 204
}

close_title() { # window id of the title screen: close it, answer the farewell
    wmctrl -i -c "$1"
    farewell=$(wait_window "$BOX_CAPTION" "$game_pid")
    answer "$farewell"
}
