#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The game for Windows under Wine, installed and played as a Windows player
# does, in a fresh Wine prefix with a PulseAudio of the test's own
# (wine_lib.sh; e2e_wine_harness proves the harness with a small program):
# - the installer runs silently for this user alone: into its own choice of
#   folder, then into one whose path has a space and Japanese characters;
# - the game starts from there, with no library path given, and its title
#   window shows; 修行する opens training at its place, its frame 24 px
#   above the title's, at the same x;
# - five strokes are five cuts, each one heard in the sink's recording;
# - a second start ends with status 0, and the running game logs the
#   request to come forward (Wine's AllowSetForegroundWindow always
#   succeeds, so this proves the request, not Windows' foreground rules);
# - closing the title saves: the save in %APPDATA% holds the cuts;
# - the uninstaller removes what the installer made, the save aside.
# Then the portable zip, unpacked into such a folder, keeps its save beside
# its executable. Run under scripts/with-xserver.
#   e2e_windows.sh HOST_BUILD INSTALLER ZIP WINDOW_RECTS_EXE
# HOST_BUILD is a build for this machine (its captions, answered_moves and
# sound_onset); window_rects.exe tells where Windows has a window.
set -uo pipefail

BUILD=${1:?host build folder}
INSTALLER=${2:?the installer}
ZIP=${3:?the portable zip}
WINDOW_RECTS=${4:?window_rects.exe}
SOUND_ONSET=$BUILD/tests/e2e/sound_onset
here=$(dirname "$0")
. "$here/../e2e/lib.sh"
. "$here/wine_lib.sh"
for file in "$INSTALLER" "$ZIP" "$WINDOW_RECTS"; do
    [ -f "$file" ] || { echo "FAILED: $file is not built (make windows)"; exit 1; }
done
# A PE file's machine: 8664 for x86-64, 14c for x86.
pe_machine() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' '
}
# Debian's Wine runs 32-bit programs only with wine32 from the i386
# architecture; NSIS makes a 64-bit installer with Target amd64-unicode.
check "the installer is a 64-bit program, as this machine's Wine runs no 32-bit ones (machine $(pe_machine "$INSTALLER"))" \
    test "$(pe_machine "$INSTALLER")" = 8664
command -v unzip >/dev/null || { echo "FAILED: unzip is not installed (Debian package unzip)"; exit 1; }

# What the game says of its save's guard, on standard error.
wine_qt_env QT_LOGGING_RULES=samurai-darken.guard=true QT_FORCE_STDERR_LOGGING=1
EXE=samurai-darken.exe
COME_FORWARD="samurai-darken.guard: a later start asks this game to come forward"

check "a fresh Wine prefix is made" fresh_prefix
check "PulseAudio of the test's own answers" start_pulse
check "the recorder hears the null sink" record
profile=$(win_env USERPROFILE)
# The installer and the zip come into the prefix, as if downloaded; then
# the prefix loses its way to this machine's folders.
downloads=$(win_to_unix 'C:\downloads')
mkdir -p "$downloads" && cp "$INSTALLER" "$downloads/setup.exe" && cp "$ZIP" "$downloads/portable.zip" &&
    cp "$WINDOW_RECTS" "$downloads/window_rects.exe"
INSTALLER='C:\downloads\setup.exe'
no_drive_z
appdata=$(win_to_unix "$(win_env APPDATA)")
programs=$(win_to_unix "$(win_env LOCALAPPDATA)\\Programs")
start_menu="$appdata/Microsoft/Windows/Start Menu/Programs"
temp=$(win_to_unix "$(win_env TEMP)")
user_save=$appdata/samurai-darken/dat/my.dat

count_in() { # save file -> its cut count, 0 when there is none
    if [ -f "$1" ]; then sed -n '4p' "$1" | tr -d '\r'; else echo 0; fi
}
# The files below drive_c that are not Wine's own, and the registry's lines
# naming the game, once Wine has written its registry out. The user's
# temporary folder is left out: an NSIS uninstaller runs from a copy of
# itself there, which Windows removes at the next start.
user_files() {
    wineserver -w
    {
        find "$WINEPREFIX/drive_c" -path "$WINEPREFIX/drive_c/windows" -prune -o \
            -path "$temp" -prune -o -type f -print
        grep -i 'samurai' "$WINEPREFIX/user.reg" | sed 's/^/registry: /'
    } | sort
}

# Windows' frames, not the window manager's: Wine gives a window the
# frame of its style, while openbox draws its own, one pixel off for one
# of the game's two windows.
windows_frame() { # title -> "left top right bottom" of that visible window
    env "${wine_locale[@]}" wine 'C:\downloads\window_rects.exe' "$1" 2>/dev/null | tr -d '\r' | head -n1
}

# Starts the game from a Windows path, plays five cuts in training, starts
# it a second time and closes it as a player does. Sets `status` to the
# game's exit status.
play() { # where (a name for the checks), the executable's Windows path
    local where=$1 exe=$2 tx ty gx gy n sounds_before second
    status=""
    start_windows "$work/game.log" "$exe"
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$where: the title window shows" test -n "$title"
    [ -n "$title" ] || { cat "$work/game.log"; return 1; }
    read -r tx ty _ < <(windows_frame "$DARKEN_TITLE_CAPTION")
    check "$where: 修行する opens the training window" open_training "$title" "$game_pid"
    [ -n "${training:-}" ] || return 1
    read -r gx gy _ < <(windows_frame "$DARKEN_TRAINING_CAPTION")
    check "$where: the training frame opens 24 px above the title frame, same x (title frame at ${tx:-?}, ${ty:-?}, training's at ${gx:-?}, ${gy:-?})" \
        test "$((gx - tx)) $((gy - ty))" = "0 -24"

    sounds_before=$(onsets)
    for n in 1 2 3 4 5; do
        if [ $((n % 2)) = 1 ]; then stroke_cut 90 60 160 204; else stroke_cut 160 60 90 204; fi
        within 100 heard_and_ended $((sounds_before + n)) || break
    done
    check "$where: five strokes, five cut sounds in the sink's recording (got $(($(onsets) - sounds_before)))" \
        test $(($(onsets) - sounds_before)) = 5

    env "${wine_locale[@]}" wine "$exe" >"$work/second.log" 2>&1
    second=$?
    check "$where: a second start ends with status 0 (got $second)" test "$second" = 0
    if ! within 100 logged_part "$work/game.log" "$COME_FORWARD"; then
        echo "  what the running game said:"; sed 's/^/    /' "$work/game.log"
        echo "  what the second start said:"; sed 's/^/    /' "$work/second.log"
        false
    fi
    check "$where: the running game receives its request to come forward" test $? = 0

    wmctrl -i -c "$training"
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$where: closing training brings the title back" test -n "$title"
    close_title "$title"
    check "$where: closing the title ends the game" wait_exit
    status=$(cat "$work/status" 2>/dev/null)
    check "$where: with status 0 (got $status)" test "$status" = 0
    [ "$status" = 0 ] || { echo "  what the game said:"; tail -n 20 "$work/game.log" | sed 's/^/    /'; }
    check "$where: no sound came after the cuts" test $(($(onsets) - sounds_before)) = 5
}
# A game that did not end (after a failed check) would hold up
# wineserver -w, which the uninstaller's wait needs.
end_game() {
    [ -n "$game_pid" ] || return 0
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
}
logged_part() { tr -d '\r' <"$1" 2>/dev/null | grep -qF -- "$2"; }

installed() { # the Windows folder to install into, or "" for the installer's own
    local folder=$1 where before_files before_count unix_folder uninstaller installer_status
    where=${folder:-"the installer's folder"}
    before_files=$(user_files)
    before_count=$(count_in "$user_save")
    if [ -n "$folder" ]; then
        # NSIS takes /D= only last and unquoted; Wine quotes an argument
        # that holds a space, so the path goes in as words.
        local words
        read -ra words <<<"/D=$folder"
        env "${wine_locale[@]}" wine "$INSTALLER" /S "${words[@]}" >"$work/install.log" 2>&1
    else
        env "${wine_locale[@]}" wine "$INSTALLER" /S >"$work/install.log" 2>&1
    fi
    installer_status=$?
    check "$where: the silent installer ends with status 0 (got $installer_status)" test "$installer_status" = 0
    wineserver -w
    if [ -n "$folder" ]; then
        unix_folder=$(win_to_unix "$folder")
    else
        unix_folder=$(dirname "$(find "$programs" -name "$EXE" 2>/dev/null | head -n1)")
        check "$where: it is in the user's programs folder, %LOCALAPPDATA%\\Programs" \
            test -f "$unix_folder/$EXE"
    fi
    check "$where: the game is installed there" test -f "$unix_folder/$EXE"
    check "$where: the Start menu has its entry" \
        test -n "$(find "$start_menu" -iname '*.lnk' 2>/dev/null)"
    [ -f "$unix_folder/$EXE" ] || return 1

    play "$where" "$(winepath -w "$unix_folder/$EXE" 2>/dev/null)"
    end_game
    check "$where: the save in %APPDATA% holds five more cuts" \
        test "$(count_in "$user_save")" = $((before_count + 5))

    uninstaller=$(find "$unix_folder" -maxdepth 1 -iname 'uninst*.exe' | head -n1)
    check "$where: an uninstaller is there" test -n "$uninstaller"
    [ -n "$uninstaller" ] || return 1
    # The uninstaller runs on from a copy of itself; wineserver -w waits
    # for it.
    env "${wine_locale[@]}" wine "$uninstaller" /S >"$work/uninstall.log" 2>&1
    wineserver -w
    check "$where: the uninstaller removes the game's folder" test ! -e "$unix_folder"
    local left expected=""
    left=$(comm -13 <(echo "$before_files") <(user_files))
    [ "$before_count" = 0 ] && expected=$user_save
    check "$where: and everything else it installed, keeping only the save${left:+ (left: $(echo "$left" | grep -vxF -- "$user_save" | tr '\n' ' '))}" \
        test "$left" = "$expected"
    check "$where: the save still holds the cuts" test "$(count_in "$user_save")" = $((before_count + 5))
}

installed ""
installed "$profile\\ゲーム フォルダ\\侍ダルケン"

# --- The portable zip -----------------------------------------------------------
portable=$(win_to_unix "$profile\\ゲーム フォルダ\\持ち歩き")
mkdir -p "$portable"
check "the zip unpacks" unzip -q "$downloads/portable.zip" -d "$portable"
exe=$(find "$portable" -name "$EXE" | head -n1)
check "it holds the game" test -n "$exe"
if [ -n "$exe" ]; then
    user_before=$(count_in "$user_save")
    play "the zip" "$(winepath -w "$exe" 2>/dev/null)"
    end_game
    count=$(count_in "$(dirname "$exe")/dat/my.dat")
    check "the zip: the save beside the executable holds five cuts (got $count)" test "$count" = 5
    check "the zip: the save in %APPDATA% is left alone" test "$(count_in "$user_save")" = "$user_before"
fi
