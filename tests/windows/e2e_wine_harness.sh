#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The harness of the Windows end-to-end test, proved with wine_probe, a
# small Qt and SDL program, so that a failure of e2e_windows is the game's
# and not the harness's: in a fresh Wine prefix, with a PulseAudio of the
# test's own, the window shows under its name, five strokes of the pointer
# reach it and give five sounds in the sink's monitor recording, its log
# in a logging category comes out on standard error, and
# closing it as a user would ends it with status 0 after it wrote its
# count. Once from a plain folder, once from one whose name has a space
# and Japanese characters. Run under scripts/with-xserver.
#   e2e_wine_harness.sh HOST_BUILD WINE_PROBE_EXE WINDOWS_LIBRARIES
# HOST_BUILD is a build for this machine (its answered_moves and
# sound_onset); WINDOWS_LIBRARIES is the folder of Qt and SDL2 for Windows.
set -uo pipefail

BUILD=${1:?host build folder}
PROBE=${2:?wine_probe.exe}
LIBRARIES=${3:?Qt and SDL2 for Windows}
SOUND_ONSET=$BUILD/tests/e2e/sound_onset
here=$(dirname "$0")
. "$here/../e2e/lib.sh"
. "$here/wine_lib.sh"

# The probe is not installed with its libraries: Wine finds them and
# the MinGW runtime through WINEPATH.
gcc_runtime=$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix | sort -V | tail -n 1)
export WINEPATH="$LIBRARIES/bin;$gcc_runtime;/usr/x86_64-w64-mingw32/lib"
# Qt's settings reach a Windows program only through WINEQT_ names: its
# plugins, and its log on standard error, which e2e_windows reads.
wine_qt_env QT_PLUGIN_PATH="$(winepath -w "$LIBRARIES/plugins" 2>/dev/null)" \
    QT_LOGGING_RULES=wine-probe=true QT_FORCE_STDERR_LOGGING=1
TITLE="wine probe"

check "a fresh Wine prefix is made" fresh_prefix
check "PulseAudio of the test's own answers" start_pulse
check "the recorder hears the null sink" record
profile=$(win_env USERPROFILE)

probe_run() { # Windows folder to run the probe from
    local folder=$1 unix_folder count n window
    unix_folder=$(win_to_unix "$folder")
    mkdir -p "$unix_folder" && cp "$PROBE" "$unix_folder/wine_probe.exe"
    local sounds_before
    sounds_before=$(onsets)
    start_windows "$work/probe.log" "$folder\\wine_probe.exe" "$TITLE" "$folder\\count.txt"
    window=$(wait_window "$TITLE" "$game_pid")
    check "$folder: the window shows under its name" test -n "$window"
    check "$folder: SDL plays through WASAPI" logged "$work/probe.log" "audio driver wasapi"
    check "$folder: its log reaches standard error" logged "$work/probe.log" "wine-probe: the window is shown"
    [ -n "$window" ] || return 1
    training=$window
    read -r wx wy < <(origin "$window")
    for n in 1 2 3 4 5; do
        stroke_cut 50 100 350 100
        within 100 logged "$work/probe.log" "stroke $n" || break
        within 100 heard_and_ended $((sounds_before + n)) || break
    done
    check "$folder: five strokes reach the window" logged "$work/probe.log" "stroke 5"
    check "$folder: and five sounds are in the sink's recording (got $(($(onsets) - sounds_before)))" \
        test $(($(onsets) - sounds_before)) = 5
    wmctrl -i -c "$window"
    check "$folder: closing the window ends the program" wait_exit
    check "$folder: with status 0" test "$(cat "$work/status" 2>/dev/null)" = 0
    count=$(tr -d '\r\n' <"$unix_folder/count.txt" 2>/dev/null)
    check "$folder: it wrote its count, 5 (got '$count')" test "$count" = 5
    check "$folder: no further sound" test $(($(onsets) - sounds_before)) = 5
}

probe_run 'C:\probe'
probe_run "$profile\\ゲーム フォルダ"
