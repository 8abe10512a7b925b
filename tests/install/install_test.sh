#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# make install / uninstall into a temporary prefix, as a user would: the
# files, a valid menu entry that starts the installed game, the save kept
# by a reinstall and by a plain uninstall, PURGE=1 afterwards removing it,
# and nothing left behind that the install made. Run under
# scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/../e2e/lib.sh"

# A space and a $ on the path must not break anything. The
# applications folder is the user's own, there before the install.
prefix="$work/pre fix \$HOME"
game="$prefix/$DARKEN_USER_GAME_SUBDIR"
entry="$prefix/share/applications/samurai-darken.desktop"
mkdir -p "$prefix/share/applications"
contents() { (cd "$prefix" && find . | sort); }
before=$(contents)

install_game() { bash "$SOURCE_DIR/scripts/install-game" "$BUILD" "$prefix" >/dev/null; }
uninstall() { bash "$SOURCE_DIR/scripts/uninstall-game" "$BUILD" "$prefix"; }

check "install succeeds" install_game
check "executable installed" test -x "$game/samurai-darken"
check "22 pictures installed" test "$(ls "$game"/cg/*.bmp | wc -l)" = 22
check "sounds and name list installed" test -f "$game/dat/1.wav" -a -f "$game/dat/2.wav" -a -f "$game/dat/name.dat"
check "the fresh save installed, not the build's" cmp -s "$game/dat/my.dat" "$BUILD/fresh/dat/my.dat"
check "desktop entry is valid" desktop-file-validate "$entry"
check "desktop entry names the installed game" grep -qxF "TryExec=$game/samurai-darken" "$entry"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    check "icon $size" test -f "$prefix/share/icons/hicolor/$size/apps/samurai-darken.png"
done
check "scalable icon" test -f "$prefix/share/icons/hicolor/scalable/apps/samurai-darken.svg"
check "no desktop database left in the prefix" test ! -e "$prefix/share/applications/mimeinfo.cache"

printf 'kept\r\n' >"$game/dat/my.dat"
check "reinstall succeeds" install_game
check "reinstall keeps the save" test "$(cat "$game/dat/my.dat")" = $'kept\r'

# The menu entry starts the installed game, which finds its files in its
# own folder wherever it is started from.
printf '\r\n0\r\n0\r\n0\r\n999\r\n' >"$game/dat/my.dat"
(cd / && SDL_AUDIODRIVER=dummy gio launch "$entry" >/dev/null 2>&1)
for _ in $(seq 200); do
    id=$(xdotool search --name "^$DARKEN_TITLE_CAPTION\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { game_pid=$(xdotool getwindowpid "$id"); break; }
    sleep 0.05
done
check "the menu entry starts the installed game" \
    test -n "$game_pid" -a "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$game/samurai-darken"
check "its title window shows" test -n "$(wait_window "$DARKEN_TITLE_CAPTION" "${game_pid:-0}")"
check "without an error box" test -z "$(viewable "$BOX_CAPTION" "${game_pid:-0}")"
if [ -n "$game_pid" ]; then
    kill "$game_pid"
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    game_pid=""
fi

printf 'half' >"$game/dat/my.dat.Ab12Cd" # a save cut short
said=$(uninstall)
check "uninstall says the save is kept and how to remove it" grep -q "was kept (PURGE=1 removes it)" <<<"$said"
check "uninstall keeps the save" test -f "$game/dat/my.dat"
check "and no other file" test -z "$(cd "$prefix" && find . -type f ! -path ./share/samurai-darken/dat/my.dat ! -name .installed-folders)"
check "and no empty folder it made" test "$(cd "$prefix" && find . -type d -empty)" = ./share/applications

PURGE=1 uninstall >/dev/null
check "PURGE=1 afterwards removes the save" test ! -e "$game/dat/my.dat"
check "and leaves the prefix as it was" test "$(contents)" = "$before"

check "install again" install_game
PURGE=1 uninstall >/dev/null
check "PURGE=1 right away leaves the prefix as it was" test "$(contents)" = "$before"
check "uninstall with nothing installed says so" grep -q "nothing installed" <<<"$(uninstall)"
