#!/bin/bash
# make install / uninstall into a temporary prefix: the files, a valid
# desktop entry, the save kept across reinstalls, and the installed game
# starting from there. Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
SRC=${2:?source folder}
passed=0
failed=0
prefix=$(mktemp -d)/pre\ fix # a space on the path must not break anything
game="$prefix/share/samurai-darken"
pid=""

finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$(dirname "$prefix")"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
trap 'finish; exit $?' EXIT

check() {
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $name"
    else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

run_install() { bash "$SRC/scripts/install-game" "$BUILD" "$prefix" >/dev/null; }

check "install succeeds" run_install
check "executable installed" test -x "$game/samurai-darken"
check "22 pictures installed" test "$(ls "$game"/cg/*.bmp | wc -l)" = 22
check "sounds and name list installed" test -f "$game/dat/1.wav" -a -f "$game/dat/2.wav" -a -f "$game/dat/name.dat"
check "a fresh save installed" test "$(sed -n 5p "$game/dat/my.dat" | tr -d '\r')" = 999
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/samurai-darken.desktop"
check "desktop entry starts the installed game" \
    grep -qxF "Exec=\"$game/samurai-darken\"" "$prefix/share/applications/samurai-darken.desktop"
for size in 16 32 48 64 128 256; do
    check "icon ${size}px" test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/samurai-darken.png"
done
check "scalable icon" test -f "$prefix/share/icons/hicolor/scalable/apps/samurai-darken.svg"

printf 'kept\r\n' >"$game/dat/my.dat"
check "reinstall succeeds" run_install
check "reinstall keeps the save" test "$(cat "$game/dat/my.dat")" = $'kept\r'

# The installed game starts from its own folder and finds its files there.
printf '\r\n0\r\n0\r\n0\r\n999\r\n' >"$game/dat/my.dat"
(cd / && exec env SDL_AUDIODRIVER=dummy "$game/samurai-darken" >/dev/null 2>&1) &
pid=$!
started=""
for _ in $(seq 200); do
    if xdotool search --all --pid "$pid" --name '侍ダルケンの修行' >/dev/null 2>&1; then started=1; break; fi
    sleep 0.05
done
check "installed game shows its title window" test -n "$started"
check "without an error box" test -z "$(xdotool search --all --pid "$pid" --name '^侍ダルケン$' 2>/dev/null)"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""

bash "$SRC/scripts/uninstall-game" "$prefix" >/dev/null
check "uninstall removes the game" test ! -e "$game/samurai-darken" -a ! -e "$prefix/share/applications/samurai-darken.desktop"
check "uninstall removes the icons" test -z "$(find "$prefix/share/icons" -name "samurai-darken*" 2>/dev/null)"
check "uninstall keeps the save" test -f "$game/dat/my.dat"
run_install
PURGE=1 bash "$SRC/scripts/uninstall-game" "$prefix" >/dev/null
check "PURGE=1 removes the save and the folder" test ! -e "$game"
