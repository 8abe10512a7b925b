# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Helpers of the tests under Wine, sourced after tests/e2e/lib.sh (whose
# work folder, checks and window helpers they use): a fresh Wine prefix in
# the work folder, a PulseAudio of the test's own with a null sink whose
# monitor is recorded (tests/e2e/sink_recording.sh), and Windows programs
# started under Wine.
# Needs SOUND_ONSET, the host's tests/e2e/sound_onset.

for tool in wine:wine wineboot:wine wineserver:wine winepath:wine pulseaudio:pulseaudio \
            pactl:pulseaudio-utils parec:pulseaudio-utils; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAILED: ${tool%%:*} is not installed (Debian package ${tool#*:})"; exit 1; }
done
[ -x "${SOUND_ONSET:?}" ] || { echo "FAILED: $SOUND_ONSET is not built"; exit 1; }

# Everything Wine and the sound server keep goes below the work folder:
# a prefix is made fresh for each run (it takes seconds and holds 700 MB).
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"
export WINEPREFIX=$work/wine WINEDEBUG=-all
# No Mono and no Gecko: nothing here needs them, and asking for them
# would open a window. No menu builder: it would write the Start menu's
# entries out as Linux menu files and note them in the registry.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH SDL_AUDIODRIVER
# Wine hands a Windows program no variable of the Unix side that starts
# with QT_ (a Linux Qt's settings would mislead a Windows Qt), but takes
# WINEQT_... as QT_...
wine_qt_env() { # QT_NAME=value... -> exported as WINEQT_NAME=value
    local assignment
    for assignment; do export "WINE$assignment"; done
}
# Wine takes its user's languages from the locale's name even where the
# machine has no such locale: LANG makes Japanese, the game's own
# language, the first that Windows names. Its text encoding comes from
# LC_CTYPE, UTF-8, so that Japanese in a command line or a path arrives
# whole. Only Wine's processes get them, as the host's tools would
# complain of a locale they lack.
wine_locale=(-u LC_ALL LANG=ja_JP.UTF-8 LC_CTYPE=C.UTF-8)
in_wine_locale() { env "${wine_locale[@]}" "$@"; }

. "$(dirname "${BASH_SOURCE[0]}")/../e2e/sink_recording.sh"

pulse_pid=""
stop_wine() {
    stop_recording
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    [ -n "$pulse_pid" ] && { kill "$pulse_pid" 2>/dev/null; wait "$pulse_pid" 2>/dev/null; }
    pulse_pid=""
}
trap 'stop_wine; finish; exit $?' EXIT

# wineboot -u makes the prefix; wineserver -w waits until its programs
# have ended, so the prefix is complete.
fresh_prefix() {
    rm -rf "$WINEPREFIX"
    in_wine_locale wineboot -u >"$work/wineboot.log" 2>&1 && wineserver -w
}

# Without its drive Z:, the prefix reaches nothing of this machine's
# folders, as on a player's Windows: a program that would take a library,
# a plugin or a font from the build's folders finds none.
no_drive_z() { rm -f "$WINEPREFIX/dosdevices/z:"; }

win_to_unix() { # Windows path -> the path in the prefix
    # winepath names it through dosdevices/c:, a link to drive_c, where
    # find names it: the same name for both, existing yet or not.
    readlink -m "$(winepath -u "$1" 2>/dev/null)"
}
win_env() { # variable name -> its value under Wine, as a Windows path
    in_wine_locale wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}

# A PulseAudio of the test's own with a null sink. Wine's PulseAudio
# driver, which carries WASAPI, reaches it through PULSE_SERVER.
start_pulse() {
    mkdir -p "$work/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        -L "module-null-sink sink_name=null" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
        >"$work/pulse.log" 2>&1 &
    pulse_pid=$!
    export PULSE_SERVER=unix:$work/pulse/native
    within 100 pactl set-default-sink null 2>/dev/null &&
        pactl info 2>/dev/null | grep -qx 'Default Sink: null'
}

onsets() { [ -f "$work/onsets" ] && wc -l <"$work/onsets" || echo 0; }
quiets() { grep -cx quiet "$work/recording" 2>/dev/null; }
# The n-th sound has come and has ended: a next one counts apart.
heard_and_ended() { [ "$(onsets)" -ge "$1" ] && [ "$(quiets)" -ge "$1" ]; }

# A Windows program's standard output and error end their lines with CR LF.
logged() { # log, line: the log holds that line
    tr -d '\r' <"$1" 2>/dev/null | grep -qxF -- "$2"
}

start_windows() { # out-log, Windows program, arguments: sets game_pid
    local log=$1; shift
    # Started by env itself, not a function's subshell: game_pid is then
    # the Windows program's own process, whose windows carry its pid.
    env "${wine_locale[@]}" wine "$@" >"$log" 2>&1 &
    game_pid=$!
}
