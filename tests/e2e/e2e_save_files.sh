#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# A damaged save and a save with a huge tail, with the built game, a real
# X server and pointer. The damaged one is shown in an error box and kept
# as a copy beside it, which standard error names, before the save at the
# end replaces it. The one with the tail loads its fields, shows the title
# and saves at SIGTERM as a plain one does. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/lib.sh"

# The fresh save with line N replaced, for each "N text" argument.
save_with() {
    local script="" arg
    for arg in "$@"; do script+="${arg%% *}s/^.*\r\$/${arg#* }\r/;"; done
    sed "$script" "$DARKEN_FRESH_DAT_DIR/my.dat"
}

# --- A number spoiled by hand --------------------------------------------------
fresh_game >/dev/null
save_with "2 12x" "4 42" >"$work/damaged.dat"
cp "$work/damaged.dat" "$work/game/dat/my.dat"
start_game "$work/game" SDL_AUDIODRIVER=dummy
box=$(wait_window "$BOX_CAPTION" "$game_pid")
check "damaged save: an error box comes first" test -n "$box"
answer "$box"
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "damaged save: then the title window" test -n "$title"
check "damaged save: the copy beside it holds the file's bytes" \
    cmp -s "$work/damaged.dat" "$work/game/dat/my.dat.damaged-1"
check "damaged save: standard error names it" \
    grep -qx "samurai-darken: $work/game/dat/my.dat could not be loaded; what it held is kept in $work/game/dat/my.dat.damaged-1" \
    "$work/out.log"
close_title "$title"
check "damaged save: the game ends" wait_exit
check "damaged save: my.dat is replaced, as ever (cut count '$(saved_count)')" test "$(saved_count)" = 0
check "damaged save: the copy is as it was" cmp -s "$work/damaged.dat" "$work/game/dat/my.dat.damaged-1"

# --- 2 GB of zero bytes after the last field -------------------------------------
# A sparse file: the tail takes no room on the disk, and reading it would
# take seconds and gigabytes.
fresh_game >/dev/null
save_with "4 42" >"$work/game/dat/my.dat"
truncate -s +2G "$work/game/dat/my.dat"
start_game "$work/game" SDL_AUDIODRIVER=dummy
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "huge tail: the title window appears" test -n "$title"
check "huge tail: no error box" test -z "$(viewable "$BOX_CAPTION" "$game_pid")"
kill -s TERM "$game_pid"
check "huge tail: SIGTERM ends the game" wait_exit
check "huge tail: with status 0" test "$(cat "$work/status")" = 0
check "huge tail: the 42 cuts are saved (got '$(saved_count)')" test "$(saved_count)" = 42
check "huge tail: in 521 CR LF lines, the tail gone" \
    test "$(grep -c $'\r$' "$work/game/dat/my.dat")" = 521 -a "$(stat -c %s "$work/game/dat/my.dat")" -lt 4096
check "huge tail: nothing on standard error" test ! -s "$work/out.log"
