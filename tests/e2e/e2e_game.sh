#!/bin/bash
# The built game with a real X server, window manager and pointer: open
# training, cut with the buttons up, leave, close the title window as a user
# would, answer the farewell, and read the saved progress. Then a start-up
# without any sound output device. Run under scripts/with-xserver.
set -uo pipefail

GAME_DIR=${1:?game folder}
SOURCE_DIR=${2:?source folder}
passed=0
failed=0
work=$(mktemp -d)
game_pid=""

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
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$1" 2>/dev/null
        xdotool key --window "$1" Return 2>/dev/null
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

# --- A short game -----------------------------------------------------------
cp -r "$GAME_DIR" "$work/game"
rm -f "$work/game/dat/my.dat"
cmake -DDAT_DIR="$work/game/dat" -P "$SOURCE_DIR/cmake/FreshDat.cmake"
start_game "$work/game" SDL_AUDIODRIVER=dummy

title=$(wait_window "侍ダルケンの修行 ｂｙ 侍ダルケン開発チーム" "$game_pid")
check "title window appears with its caption" test -n "$title"
read -r tx ty < <(origin "$title")
title_geometry=$(xwininfo -id "$title" | grep -E 'Absolute|Width|Height' | tr -s ' ')

# "修行する" at (268,128) 101x65.
xdotool mousemove --sync $((tx + 318)) $((ty + 160)) click 1
training=$(wait_window "修行" "$game_pid")
check "training window opens" test -n "$training"
check "title window hides during training" window_gone "$title"
read -r wx wy < <(origin "$training")

# Qt drops a motion event when a newer one is already queued, so the two
# zones of a stroke are a few milliseconds apart, well inside its window.
cut() { # from-zone centre, to-zone centre (client coordinates of training)
    xdotool mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15 \
            mousemove --sync $((wx + $1)) $((wy + $2)) sleep 0.03 \
            mousemove --sync $((wx + $3)) $((wy + $4)) sleep 0.25 \
            mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15
}
# cga (64,28,61,65) -> cgb (116,172,69,65); cgd (120,28,61,65) -> cgc (60,172,73,65)
cut 90 60 160 204
cut 160 60 90 204
cut 90 60 160 204
# Dragged with the left button held: the pressed zone keeps the pointer.
xdotool mousemove --sync $((wx + 90)) $((wy + 60)) mousedown 1 \
        mousemove --sync $((wx + 160)) $((wy + 204)) sleep 0.25 mouseup 1 \
        mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15
# Reverse stroke: up from the end zone.
xdotool mousemove --sync $((wx + 160)) $((wy + 204)) mousemove --sync $((wx + 90)) $((wy + 60)) \
        sleep 0.25 mousemove --sync $((wx + 300)) $((wy + 140)) sleep 0.15

wmctrl -i -c "$training"
check "closing training brings the title back" test -n "$(wait_window "侍ダルケンの修行 ｂｙ 侍ダルケン開発チーム" "$game_pid")"
check "title comes back where it was" \
    test "$(xwininfo -id "$title" | grep -E 'Absolute|Width|Height' | tr -s ' ')" = "$title_geometry"
check "nothing saved by leaving training" cmp -s "$work/game/dat/my.dat" <(cmake -DDAT_DIR="$work/fresh" -P "$SOURCE_DIR/cmake/FreshDat.cmake"; cat "$work/fresh/my.dat")

wmctrl -i -c "$title"
farewell=$(wait_window "侍ダルケン" "$game_pid")
check "closing the title shows the farewell box" test -n "$farewell"
answer "$farewell"
check "the game ends after the farewell" wait_exit
check "and exits cleanly" test "$(cat "$work/status" 2>/dev/null)" = 0
count=$(sed -n '4p' "$work/game/dat/my.dat" | tr -d '\r')
check "three cuts were counted and saved (got '$count')" test "$count" = 3
check "the save keeps its 521 CR LF lines" test "$(grep -c $'\r$' "$work/game/dat/my.dat")" = 521

# --- No sound output device ---------------------------------------------------
start_game "$work/game" SDL_AUDIODRIVER=alsa
box=$(wait_window "侍ダルケン" "$game_pid")
check "no output device: an error box appears" test -n "$box"
check "no game window is shown" test -z "$(xdotool search --all --pid "$game_pid" --name '修行' 2>/dev/null)"
[ -n "$box" ] && answer "$box"
check "the program ends" wait_exit
check "with a failure status" test "$(cat "$work/status" 2>/dev/null)" != 0
check "and names the error" grep -q "EWaveMixError: No wave output devices available" "$work/out.log"

