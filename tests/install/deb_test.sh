#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# make deb: the package holds every file of Debian's layout for the game,
# its desktop entry and AppStream metadata are valid, lintian finds no
# error, and a clone of the same commit builds the same bytes. Nothing is
# installed on the machine: the package is only listed and unpacked into a
# temporary root.
set -uo pipefail

BUILD=${1:?build folder}
. "$(dirname "$0")/../e2e/lib.sh"

lib=/usr/$DARKEN_DEBIAN_GAME_SUBDIR
root="$work/root"

built() { # the package that build-deb's output names
    sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$1"
}
bash "$SOURCE_DIR/scripts/build-deb" "$BUILD" 2>&1 | tee "$work/build-deb.log"
status=${PIPESTATUS[0]}
check "make deb builds the package" test "$status" = 0
deb=$(built "$work/build-deb.log")
check "named for its version, as Debian names a package" \
    test "$deb" = "$BUILD/samurai-darken_${DARKEN_VERSION}_$(dpkg --print-architecture).deb"

expected=(
    /usr/games/samurai-darken
    "$lib/samurai-darken" "$lib/samurai-darken.png"
    "$lib/dat/1.wav" "$lib/dat/2.wav" "$lib/dat/name.dat" "$lib/dat/my.dat"
    /usr/share/applications/samurai-darken.desktop
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/samurai-darken.png
    /usr/share/icons/hicolor/scalable/apps/samurai-darken.svg
    /usr/share/man/man6/samurai-darken.6.gz
    /usr/share/doc/samurai-darken/copyright
    /usr/share/doc/samurai-darken/changelog.gz
)
for f in "$DARKEN_GAME_DIR"/cg/*.bmp; do expected+=("$lib/cg/$(basename "$f")"); done
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
missing=$(for f in "${expected[@]}"; do grep -qxF "$f" <<<"$listing" || echo "$f"; done)
[ -z "$missing" ] || printf 'missing: %s\n' $missing
check "the package holds every file of the game" test -z "$missing"
check "with its 22 pictures" test "$(grep -c "^$lib/cg/.*\.bmp$" <<<"$listing")" = 22
check "and nothing outside /usr" test -z "$(grep -v '^/usr/' <<<"$listing")"
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$listing")
check "one AppStream metainfo file" test "$(wc -w <<<"$metainfo")" = 1

check "its data archive is xz, as dpkg makes them" grep -qx 'data.tar.xz' <(ar t "$deb")

odd_modes() { # the members of a package with a mode a package should not have
    # Folders and executables 0755, other files 0644, links as links: the
    # archives' members, and the archives themselves inside the ar.
    { dpkg-deb -c "$1"; ar p "$1" control.tar.gz | tar -tvz; } |
        grep -Ev '^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--|lrwxrwxrwx) '
    ar tv "$1" | grep -v '^rw-r--r-- '
}
odd=$(odd_modes "$deb")
[ -n "$odd" ] && printf '%s\n' "$odd"
check "every member has mode 0755 or 0644" test -z "$odd"
check "it recommends Qt's Wayland platform" grep -qw 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)"
check "and the Chinese and Korean fonts" grep -qw 'fonts-noto-cjk' <<<"$(dpkg-deb -f "$deb" Recommends)"

depends=$(dpkg-deb -f "$deb" Depends)
holder() { # the package that holds the library the built game links as $1
    dpkg -S "$(readlink -f "$(ldd "$DARKEN_GAME_DIR/samurai-darken" | awk -v l="$1" '$1 == l {print $3}')")" |
        cut -d: -f1
}
# On Debian 13 these are the t64 packages (libqt6widgets6t64).
# A library the game does not link has no holder, and that fails too.
depends_on() { # package name
    [ -n "$1" ] && grep -qw -- "$1" <<<"$depends"
}
for l in libQt6Widgets.so.6 libSDL2-2.0.so.0; do
    check "it depends on $(holder $l), which holds $l here" depends_on "$(holder $l)"
done
check "and the Japanese fonts" grep -q 'fonts-ipafont-gothic.*fonts-ipafont-mincho' <<<"$depends"
check "the package's build keeps each player's progress apart" \
    grep -qx 'DARKEN_PER_USER_SAVE:BOOL=ON' "$BUILD/deb/CMakeCache.txt"

dpkg -x "$deb" "$root"
check "/usr/games/samurai-darken leads to the executable" \
    test "$(readlink -f "$root/usr/games/samurai-darken")" = "$root$lib/samurai-darken" -a -x "$root$lib/samurai-darken"
check "the fresh save is the package's my.dat" cmp -s "$root$lib/dat/my.dat" "$BUILD/deb/fresh/dat/my.dat"
check "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/samurai-darken.desktop"
check "and starts /usr/games/samurai-darken" \
    grep -qx 'TryExec=/usr/games/samurai-darken' "$root/usr/share/applications/samurai-darken.desktop"
# The game has no web page. AppStream 1.0 (Debian 13) warns of that; 0.16
# does not know the warning and refuses to hear of it.
appstream=(--no-net)
[[ "$(appstreamcli --version)" =~ version:\ 0\. ]] || appstream+=(--override=url-homepage-missing=info)
check "the metainfo is valid" appstreamcli validate "${appstream[@]}" "$root$metainfo"
check "and finds its desktop entry" appstreamcli validate-tree "${appstream[@]}" "$root"
check "it names the version" grep -q "<release version=\"$DARKEN_VERSION\"" "$root$metainfo"
check "the manual page reads without warnings" \
    test -z "$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/samurai-darken.6.gz" 2>&1 >/dev/null)"

lintian_clean() { # lintian's findings at warning level and above
    local said
    said=$(lintian --fail-on error,warning "$1" 2>&1 | grep -v '^running with root privileges')
    [ -z "$said" ] || { printf '%s\n' "$said"; return 1; }
}
if command -v lintian >/dev/null; then
    check "lintian finds no error and no warning" lintian_clean "$deb"
else
    echo "SKIPPED: lintian finds no error (lintian is not installed; make test installs it)"
fi

# --- Reproducible -------------------------------------------------------------
# The same commit in a clone of its own, in another folder, at another time
# and under umask 077, gives the same package; only a work tree without
# changes to tracked files is such a commit. The clone is a whole third
# build of the game: once it has matched, the commit and the package's
# checksum are kept in the build folder, and a later run that builds the
# same bytes from the same commit does not build the clone again.
checked="$BUILD/deb/clone-checked"
if [ "${DARKEN_CLONE_CHECK:-}" = no ]; then
    echo "SKIPPED: a clone of the same commit builds the same bytes (DARKEN_CLONE_CHECK=no: the Debian 13 chroot on a machine of few cores)"
elif commit=$(git -C "$SOURCE_DIR" rev-parse --verify -q HEAD) &&
    [ -z "$(git -C "$SOURCE_DIR" status --porcelain --untracked-files=no)" ]; then
    proof="$commit $(sha256sum <"$deb" | awk '{ print $1 }')"
    if [ "$(cat "$checked" 2>/dev/null)" = "$proof" ]; then
        echo "ok: a clone of $commit built these bytes under umask 077 before ($checked); not built again"
    else
        clone="$work/clone"
        echo "deb_test: building the clone's package, from commit $commit under umask 077, in $clone"
        git clone -q --no-checkout "$SOURCE_DIR" "$clone" && git -C "$clone" checkout -q --detach "$commit"
        (umask 077 && bash "$clone/scripts/build-deb" "$clone/out") >"$work/clone.log" 2>&1
        # Any line other than CMake's, make's and CPack's progress is a
        # warning that every build of the package would show.
        said=$(grep -Ev '^(\[ *[0-9]+%\] |-- |CPack|Run CPack |build-deb: )' "$work/clone.log")
        [ -n "$said" ] && printf '%s\n' "$said"
        check "a clone of the same commit builds its package saying nothing but progress" test -z "$said"
        clone_deb=$(built "$work/clone.log")
        odd=$(odd_modes "$clone_deb")
        [ -n "$odd" ] && printf '%s\n' "$odd"
        check "under umask 077 too, every member has mode 0755 or 0644" test -z "$odd"
        if command -v lintian >/dev/null; then
            check "lintian finds no error and no warning in the clone's package" lintian_clean "$clone_deb"
        fi
        check "the same, byte for byte" cmp "$deb" "$clone_deb"
        [ "$failed" -eq 0 ] && echo "$proof" >"$checked"
        rm -rf "$clone"
    fi
else
    echo "SKIPPED: a clone builds the same package (the work tree has changes that are not committed)"
fi

# --- The extracted game, played by a player of their own ---------------------
# Started from the unpacked root as /usr/games/samurai-darken would be, with
# the player's home in the work folder: the package's folder is never
# written, the progress goes to the player's data folder.
player="$work/player"
mkdir -p "$player/home"
root_state() { (cd "$root" && find . -printf '%p %m %s %T@\n' | sort); }
before=$(root_state)
start_installed() { # extra env...
    start_game "$root/usr/games" HOME="$player/home" XDG_DATA_HOME="$player/data" \
        SDL_AUDIODRIVER=dummy "$@"
}
save="$player/data/samurai-darken/dat/my.dat"

start_installed
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "the packaged game starts" test -n "$title"
check "with no box at a player's first start" test -z "$(viewable "$BOX_CAPTION" "$game_pid")"
check "the player's save folder is theirs alone" \
    test "$(stat -c %a "$player/data/samurai-darken" "$player/data/samurai-darken/dat" | sort -u)" = 700
# The same player starting it again while it runs gets no second game.
saved_before=$(stat -c '%s %Y' "$save")
timeout 10 env HOME="$player/home" XDG_DATA_HOME="$player/data" SDL_AUDIODRIVER=dummy \
    "$root/usr/games/samurai-darken" >"$work/second.out" 2>"$work/second.err"
second_status=$?
check "a second start ends with status 0 (got $second_status)" test "$second_status" = 0
check "with its one line on standard error" \
    test "$(cat "$work/second.err")" = "$ALREADY_RUNNING"
check "and the player's save as it was" test "$(stat -c '%s %Y' "$save")" = "$saved_before"
check "training opens" open_training "$title" "$game_pid"
stroke_cut 90 60 160 204
stroke_cut 160 60 90 204
wmctrl -i -c "$training"
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
close_title "$title"
check "closing shows the farewell" test -n "$farewell"
check "the game ends" wait_exit
check "cleanly" test "$(cat "$work/status" 2>/dev/null)" = 0
check "the player's my.dat holds the 2 cuts" test "$(sed -n 4p "$save" | tr -d '\r')" = 2
check "nothing in the package's folders changed" test "$(root_state)" = "$before"

# A second start reads the player's save back: closing at once saves it again.
start_installed
title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
check "a second start shows no box either" test -z "$(viewable "$BOX_CAPTION" "$game_pid")"
close_title "$title"
check "the second game ends cleanly" wait_exit
check "and its save still holds the 2 cuts it read" test "$(sed -n 4p "$save" | tr -d '\r')" = 2
