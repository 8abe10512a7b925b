#!/bin/bash
# The built game's own options: output and exit status, no display needed
# and no file of the game folder touched.
#   command_line_test.sh GAME_DIR VERSION
set -uo pipefail
game=$1/samurai-darken
version=$2
failures=0
check() { # description, command...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

before=$(ls -lR --time-style=full-iso "$1")
run() { # expected status, args... ; leaves out / err / status
    local want=$1; shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" 2>/tmp/cl-err.$$)
    status=$?
    err=$(cat /tmp/cl-err.$$); rm -f /tmp/cl-err.$$
    [ "$status" = "$want" ]
}

check "--help exits 0 with the usage" run 0 --help
check "  on standard output" grep -q "^使い方: samurai-darken" <<<"$out"
check "--version prints the version" run 0 --version
check "  exactly" test "$out" = "samurai-darken $version"
check "an unknown option exits 2" run 2 --bogus
check "  with the usage on standard error" grep -q "^使い方: samurai-darken" <<<"$err"
check "  and nothing on standard output" test -z "$out"
# A single-dash option goes to Qt first; what Qt leaves is refused.
qt_refuses() {
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$game" -bogus >/dev/null 2>&1
    [ $? = 2 ]
}
check "an unknown single-dash option exits 2" qt_refuses
check "no file of the game folder changed" test "$before" = "$(ls -lR --time-style=full-iso "$1")"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
