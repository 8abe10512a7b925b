# Helpers of the end-to-end tests: a private runtime folder, checks that
# count, and ways to find, read and answer the game's windows through the X
# server. Sourced after GAME_DIR and SOURCE_DIR are set;
# DARKEN_FRESH_DAT_DIR is the build's folder of fresh save files.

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

viewable() { # title (exact), pid -> ids of such viewable windows
    local id
    for id in $(xdotool search --all --pid "$2" --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] &&
            xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
    done
}

wait_window() { # title (exact), pid -> window id
    # Qt may replace a window's native window right after mapping it, so a
    # window counts once it is still there a moment later.
    local id
    for _ in $(seq 100); do
        id=$(viewable "$1" "$2" | head -n1)
        if [ -n "$id" ]; then
            sleep 0.2
            viewable "$1" "$2" | grep -qx "$id" && { echo "$id"; return 0; }
        fi
        sleep 0.05
    done
    return 1
}

window_gone() { # window id [tries of 50 ms]
    # xwininfo without an id waits for a click on a window.
    [ -n "$1" ] || return 0
    for _ in $(seq "${2:-200}"); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    return 1
}

origin() { # window id -> "x y" of its client area, once the window has settled
    local a b=""
    for _ in $(seq 40); do
        a=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
        [ "$a" = "$b" ] && break
        b=$a
        sleep 0.1
    done
    echo "$a"
}

answer() { # window id of a message box: press its default button
    [ -n "$1" ] || return 1
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$1" 2>/dev/null
        xdotool key --window "$1" Return 2>/dev/null
        # A box gone before the key's release leaves it held down, and its
        # repeats would answer the next box at once.
        xdotool keyup Return 2>/dev/null
        window_gone "$1" 20 && return 0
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


TITLE="侍ダルケンの修行 ｂｙ 侍ダルケン開発チーム"

fresh_game() { # a copy of the game with the save of a first start
    rm -rf "$work/game"
    cp -r "$GAME_DIR" "$work/game"
    cp "${DARKEN_FRESH_DAT_DIR:?}/my.dat" "$work/game/dat/my.dat"
}

saved_count() { sed -n '4p' "$work/game/dat/my.dat" | tr -d '\r'; }

# Qt drops a motion event when a newer one is already queued, so the two
# zones of a stroke are a few milliseconds apart, well inside its window.
# A stroke starts and ends at two different resting points clear of the
# zones: `mousemove --sync` to where the pointer already is waits 15 s.
S=1 # the screen's scale factor; the coordinates given are logical
cut() { # from-zone centre, to-zone centre (client coordinates of training at wx, wy)
    xdotool mousemove --sync $((wx + S * 300)) $((wy + S * 140)) sleep 0.15 \
            mousemove --sync $((wx + S * $1)) $((wy + S * $2)) sleep 0.03 \
            mousemove --sync $((wx + S * $3)) $((wy + S * $4)) sleep 0.25 \
            mousemove --sync $((wx + S * 296)) $((wy + S * 136)) sleep 0.15
}

train_three_cuts() { # from the title screen to training, three cuts, left open
    title=$(wait_window "$TITLE" "$game_pid")
    read -r tx ty < <(origin "$title")
    xdotool mousemove --sync $((tx + 318)) $((ty + 160)) click 1 # "修行する"
    training=$(wait_window "修行" "$game_pid")
    read -r wx wy < <(origin "$training")
    cut 90 60 160 204
    cut 160 60 90 204
    cut 90 60 160 204
}

close_title() { # window id of the title screen: close it, answer the farewell
    wmctrl -i -c "$1"
    farewell=$(wait_window "侍ダルケン" "$game_pid")
    answer "$farewell"
}
