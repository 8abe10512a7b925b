#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# One game per save, with the built game, a real X server, window manager
# and pointer. A second start for the same save brings the running game's
# shown window forward and ends at once, reading and writing nothing; the
# first game's cuts reach the save at its close. A guard left by a killed
# game does not block, two game folders are two games, a game without a
# runtime folder starts as it always did, and anything else that reaches
# the channel changes nothing. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

others=""
trap 'kill $others 2>/dev/null; finish; exit $?' EXIT

# Another program's window, made the active one before each second start,
# so that only the game can have made its own window active again.
xmessage -title other "another program" &
others="$others $!"
other=""
for _ in $(seq 100); do
    other=$(xdotool search --name '^other$' 2>/dev/null | head -n1)
    [ -n "$other" ] && break
    sleep 0.05
done
activate_other() { xdotool windowactivate --sync "$other" 2>/dev/null; }
active_is() { # window id: it is, or becomes within a second, the active one
    for _ in $(seq 20); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}
dat_state() { (cd "$work/game/dat" && find . -printf '%p %s %T@\n' | sort); }

second_start() { # game folder -> second_status, second_ms, $work/second.{out,err}
    local t0
    t0=$(date +%s%N)
    timeout 10 env SDL_AUDIODRIVER=dummy "$1/samurai-darken" >"$work/second.out" 2>"$work/second.err"
    second_status=$?
    second_ms=$((($(date +%s%N) - t0) / 1000000))
}

check_second_start() { # what is shown, its window id
    activate_other
    check "$1: another program's window is active first" active_is "$other"
    local before
    before=$(dat_state)
    second_start "$work/game"
    check "$1: a second start ends with status 0 (got $second_status)" test "$second_status" = 0
    check "$1: within 2 s (took $second_ms ms)" test "$second_ms" -lt 2000
    check "$1: with its one line on standard error" test "$(cat "$work/second.err")" = "$ALREADY_RUNNING"
    check "$1: and nothing on standard output" test ! -s "$work/second.out"
    check "$1: the game's window is the active one" active_is "$2"
    check "$1: the save is not touched" test "$(dat_state)" = "$before"
    check "$1: the first game goes on" kill -0 "$game_pid"
}

# --- A second start brings the first game forward --------------------------
fresh_game
start_game "$work/game" SDL_AUDIODRIVER=dummy
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "the first game starts" test -n "$title"
check_second_start "title screen" "$title"
xdotool windowminimize --sync "$title"
check_second_start "title screen minimized" "$title"

train_three_cuts
check_second_start "training screen" "$training"

wmctrl -i -c "$training"
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
click "$title" 318 16 # "初期化"
confirm=$(wait_window "$CONFIRM_CAPTION" "$game_pid")
check "the reset's question shows" test -n "$confirm"
check_second_start "a box" "$confirm"
xdotool windowactivate --sync "$confirm" key Escape keyup Escape # いいえ: the cuts stay
check "the question is answered" window_gone "$confirm" 40

# What reaches the channel other than the request changes nothing.
socket=$(ls "$XDG_RUNTIME_DIR"/samurai-darken/*.socket)
activate_other
printf 'junk\n' | timeout 5 socat -u - "UNIX-CONNECT:$socket" 2>/dev/null
timeout 5 socat -u /dev/zero "UNIX-CONNECT:$socket" 2>/dev/null
check "an endless stream is cut off" test $? != 124
flood=""
for _ in $(seq 100); do
    timeout 3 socat -u EXEC:"sleep 2" "UNIX-CONNECT:$socket" 2>/dev/null &
    flood="$flood $!"
done
wait $flood
check "junk, a stream and 100 connections change nothing" active_is "$other"
check "the game goes on after them" kill -0 "$game_pid"
check_second_start "after them" "$title"

close_title "$title"
check "closing shows the farewell" test -n "$farewell"
check "the game ends" wait_exit
check "cleanly" test "$(cat "$work/status")" = 0
check "my.dat holds the first game's 3 cuts (got '$(saved_count)')" test "$(saved_count)" = 3
check "the guard is given up" test -z "$(ls -A "$XDG_RUNTIME_DIR/samurai-darken")"

# --- A game still starting, its load error box open ----------------------------
cp "$work/game/dat/my.dat" "$work/kept.dat"
rm "$work/game/dat/my.dat"
start_game "$work/game" SDL_AUDIODRIVER=dummy
box=$(wait_window "$BOX_CAPTION" "$game_pid")
check "a missing save shows its error box" test -n "$box"
check_second_start "the load error box" "$box"
answer "$box"
close_title "$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")"
check "that game ends" wait_exit
mv "$work/kept.dat" "$work/game/dat/my.dat"

# --- A guard left by a killed game --------------------------------------------
start_game "$work/game" SDL_AUDIODRIVER=dummy
check "a game starts again" test -n "$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")"
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
check "killed, it leaves its guard behind" test -n "$(ls "$XDG_RUNTIME_DIR"/samurai-darken/*.lock)"
start_game "$work/game" SDL_AUDIODRIVER=dummy
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "which does not block the next start" test -n "$title"
check_second_start "after a killed game" "$title"
kill -TERM "$game_pid"
check "that game ends" wait_exit

# --- Two game folders ---------------------------------------------------------
rm -rf "$work/game2"
cp -r "$work/game" "$work/game2"
start_game "$work/game" SDL_AUDIODRIVER=dummy
first=$game_pid
env SDL_AUDIODRIVER=dummy "$work/game2/samurai-darken" >"$work/out2.log" 2>&1 &
second=$!
others="$others $second"
check "two game folders: the first game shows" test -n "$(wait_window "$DARKEN_TITLE_CAPTION" "$first")"
check "and so does the second" test -n "$(wait_window "$DARKEN_TITLE_CAPTION" "$second")"
sleep 0.5
check "both run" kill -0 "$first" "$second"
kill -TERM "$second"
wait "$second"
check "the second ends cleanly" test $? = 0
kill -TERM "$first"
check "the first too" wait_exit
check "with status 0" test "$(cat "$work/status")" = 0

# --- No runtime folder ----------------------------------------------------------
game_files=$(cd "$work/game" && find . | sort)
start_game "$work/game" -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "without XDG_RUNTIME_DIR the game starts" test -n "$title"
check "and makes no file for a guard in the game folder" \
    test "$(cd "$work/game" && find . | sort)" = "$game_files"
close_title "$title"
check "and ends as always" wait_exit
check "with status 0" test "$(cat "$work/status")" = 0
