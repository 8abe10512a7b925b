#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Named pipes in place of the game's files, with the built game, a real X
# server and pointer. A picture or wave that is a pipe is left out, and the
# game starts, trains, counts a cut and saves it at SIGTERM as ever. A pipe
# in place of my.dat is reported, never opened, and a save fails without
# replacing it. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

end_game() { # a game that hangs is killed, so that the next row starts clean
    kill -s TERM "$game_pid" 2>/dev/null
    wait_exit && return 0
    kill -s KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    return 1
}

# --- A pipe in place of a picture or a wave ----------------------------------
# The training screen's background is read at start-up, the target when
# training opens, the cut sound at start-up and at the cut, the window icon
# when the first window is shown.
for file in cg/bak.bmp cg/ki.bmp dat/1.wav samurai-darken.png; do
    fresh_game >/dev/null
    rm -f "$work/game/$file"
    mkfifo "$work/game/$file"
    start_game "$work/game" SDL_AUDIODRIVER=dummy
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$file a pipe: the game starts" test -n "$title"
    # The icon beside the game is read as any game file is. When the icon
    # is the pipe, the window has none here, as no theme has one.
    [ "$file" = samurai-darken.png ] ||
        check "$file a pipe: the window shows the 64 px icon beside the game" \
            grep -q "^_NET_WM_ICON = 64, 64," <(xprop -id "$title" -notype 32c _NET_WM_ICON)
    if [ -n "$title" ]; then
        check "$file a pipe: training opens" open_training "$title" "$game_pid"
        stroke_cut 90 60 160 204
    fi
    check "$file a pipe: SIGTERM ends the game" end_game
    check "$file a pipe: with status 0 (got $(cat "$work/status" 2>/dev/null))" \
        test "$(cat "$work/status" 2>/dev/null)" = 0
    check "$file a pipe: the cut is saved (got '$(saved_count)')" test "$(saved_count)" = 1
    check "$file a pipe: nothing on standard error" test ! -s "$work/out.log"
    check "$file a pipe: which stays a pipe" test -p "$work/game/$file"
done

# --- A pipe in place of my.dat -----------------------------------------------
fresh_game >/dev/null
my_dat=$work/game/dat/my.dat
rm "$my_dat"
mkfifo "$my_dat"
# A writer waits in its open until something opens the pipe for reading;
# it is ended with the test however the test ends.
( : >"$my_dat" ) &
writer=$!
trap 'kill "$writer" 2>/dev/null; finish; exit $?' EXIT
start_game "$work/game" SDL_AUDIODRIVER=dummy
box=$(wait_window "$BOX_CAPTION" "$game_pid")
check "my.dat a pipe: an error box appears" test -n "$box"
check "my.dat a pipe: before the title window" test -z "$(viewable "$DARKEN_TITLE_CAPTION" "$game_pid")"
[ -n "$box" ] && answer "$box"
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "my.dat a pipe: the title window follows" test -n "$title"

wmctrl -i -c "$title"
farewell=$(wait_window "$BOX_CAPTION" "$game_pid")
check "my.dat a pipe: closing says farewell" test -n "$farewell"
[ -n "$farewell" ] && answer "$farewell"
box=$(wait_window "$BOX_CAPTION" "$game_pid")
check "my.dat a pipe: then the save fails with a box" test -n "$box" -a "$box" != "$farewell"
[ -n "$box" ] && answer "$box"
check "my.dat a pipe: and the title window stays" test -n "$(viewable "$DARKEN_TITLE_CAPTION" "$game_pid")"

check "my.dat a pipe: SIGTERM ends the game" end_game
check "my.dat a pipe: with a failure status (got $(cat "$work/status" 2>/dev/null))" \
    test "$(cat "$work/status" 2>/dev/null)" = 1
check "my.dat a pipe: one line on standard error" test "$(wc -l <"$work/out.log")" = 1
check "my.dat a pipe: naming the file and the error" \
    grep -qx "samurai-darken: cannot save $my_dat: I/O ｴﾗｰ (6)" "$work/out.log"
check "my.dat a pipe: which stays a pipe" test -p "$my_dat"
check "my.dat a pipe: never opened by the game" kill -0 "$writer"
kill "$writer" 2>/dev/null
wait "$writer" 2>/dev/null
