#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Endings other than a close, with the built game, a real X server and
# pointer: a termination signal in any state of the game saves the progress
# as a close does and ends with status 0, showing nothing; a save that
# fails then is told in one line on standard error, leaves the old file and
# ends with a failure status. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

game_windows() {
    xdotool search --name "^($BOX_CAPTION|$DARKEN_TRAINING_CAPTION|$CONFIRM_CAPTION)" 2>/dev/null
}

# The state the game is brought to before the signal, from training.
training_open() { :; }
farewell_showing() {
    wmctrl -i -c "$training"
    wmctrl -i -c "$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")"
    test -n "$(wait_window "$BOX_CAPTION" "$game_pid")"
}
reset_confirmation_showing() {
    wmctrl -i -c "$training"
    click "$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")" 318 16 # "初期化"
    test -n "$(wait_window "$CONFIRM_CAPTION" "$game_pid")"
}

# A script's background job starts with SIGINT ignored; a terminal's Ctrl+C
# reaches a game started in the foreground, as this one is made to be.
while read -r signal state <&3; do
    fresh_game >/dev/null
    start_game "$work/game" --default-signal=INT SDL_AUDIODRIVER=dummy
    train_three_cuts
    check "$signal, $state: the state is reached" "$state"
    kill -s "$signal" "$game_pid"
    check "$signal, $state: the game ends" wait_exit
    check "$signal, $state: with status 0 (got $(cat "$work/status"))" \
        test "$(cat "$work/status")" = 0
    check "$signal, $state: no window is left" test -z "$(game_windows)"
    check "$signal, $state: the three cuts are saved (got '$(saved_count)')" \
        test "$(saved_count)" = 3
    check "$signal, $state: in 521 CR LF lines" \
        test "$(grep -c $'\r$' "$work/game/dat/my.dat")" = 521
    check "$signal, $state: nothing on standard error" test ! -s "$work/out.log"
done 3<<'EOF'
TERM training_open
TERM farewell_showing
TERM reset_confirmation_showing
HUP training_open
INT training_open
EOF

# --- A signal the game was started with ignored stays ignored -------------
fresh_game >/dev/null
start_game "$work/game" SDL_AUDIODRIVER=dummy
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
kill -s INT "$game_pid"
sleep 0.5
check "an ignored SIGINT leaves the game running" kill -0 "$game_pid"
kill -s TERM "$game_pid"
check "which SIGTERM still ends" wait_exit

# --- A save that fails at the ending ------------------------------------------
# The player may not write my.dat but may write its folder, so that a
# rename over the file would succeed. Root writes anything: as root the
# game runs as nobody.
fresh_game >/dev/null
chmod 0777 "$work/game/dat"
chmod 0444 "$work/game/dat/my.dat"
cp -p "$work/game/dat/my.dat" "$work/before.dat"
files_before=$(ls -A "$work/game/dat")
player=()
if [ "$(id -u)" = 0 ]; then
    chmod 0755 "$work"
    chown nobody "$work/run"
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env SDL_AUDIODRIVER=dummy "${player[@]}" "$work/game/samurai-darken" \
    >"$work/out.log" 2>"$work/err.log" &
game_pid=$!
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "read-only save: the game starts" test -n "$title"
kill -s TERM "$game_pid"
check "read-only save: the game ends" wait_exit
check "read-only save: with a failure status (got $(cat "$work/status"))" \
    test "$(cat "$work/status")" = 1
check "read-only save: one line on standard error" test "$(wc -l <"$work/err.log")" = 1
check "read-only save: naming the file and the error" \
    grep -qx "samurai-darken: cannot save $work/game/dat/my.dat: ﾌｧｲﾙへのｱｸｾｽが拒否されました" \
    "$work/err.log"
check "read-only save: the file is unchanged byte for byte" \
    cmp -s "$work/before.dat" "$work/game/dat/my.dat"
check "read-only save: no other file is left beside it" \
    test "$(ls -A "$work/game/dat")" = "$files_before"
