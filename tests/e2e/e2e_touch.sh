#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# A finger on KWin's screen, through its fake input, with the game on
# native Wayland. In each fresh start it taps 修行する and makes 20 strokes,
# at a gap that each run changes; every stroke must be a cut, the first of
# the start too. KWin adds a touch device to its seat for each fake-input
# connection, and a touch sent before the game has the device is lost on
# the way: the first stroke of a connection made just before the strokes
# is lost so. Here the finger connects, and its seat has the touch device,
# before the game starts. The windows' places are KWin's own, so a touch
# goes where KWin has the window. Skipped where KWin, Xwayland or
# dbus-run-session is not installed, or the finger was not built.
#   e2e_touch.sh BUILD fake_touch
set -uo pipefail

BUILD=${1:?build folder}
FAKE_TOUCH=${2:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/compositor.sh"

STROKES=20
GAPS_MS="120 250 500 1000"
finger_pid=""
ran=0

stop_finger() {
    [ -n "$finger_pid" ] || return 0
    exec 3>&-
    wait "$finger_pid"
    finger_pid=""
}
trap 'stop_finger; stop_compositor; finish; status=$?; [ $ran -gt 0 ] || [ $failed -gt 0 ] || status=77; exit $status' EXIT

if lacking=$(not_installed kwin_wayland Xwayland dbus-run-session); then
    echo "SKIP: $lacking is not installed"
    exit 77
fi
if [ ! -x "$FAKE_TOUCH" ]; then
    echo "SKIP: fake_touch was not built (it needs plasma-wayland-protocols)"
    exit 77
fi

# KWin takes fake input only from a program that a desktop file names.
cp "$FAKE_TOUCH" "$work/fake_touch"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME/applications"
cat >"$XDG_DATA_HOME/applications/darken-fake-touch.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=A finger for the tests
Exec=$work/fake_touch
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
EOF

# A finger of its own connection, ready once its seat has the touch device.
start_finger() {
    rm -f "$work/finger.in" "$work/finger.out"
    mkfifo "$work/finger.in"
    "$work/fake_touch" <"$work/finger.in" >"$work/finger.out" 2>&1 &
    finger_pid=$!
    exec 3>"$work/finger.in"
    echo ready >&3
    for _ in $(seq 200); do
        grep -qx ready "$work/finger.out" && return 0
        kill -0 "$finger_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "the finger is not ready:"; cat "$work/finger.out"
    # KWin 6 (Debian 13) has not offered this client its fake input so far;
    # the test cannot touch there, which is not the game's failure.
    if grep -q "offers no fake input" "$work/finger.out" && [ "$passed" -eq 0 ] && [ "$failed" -eq 0 ]; then
        echo "skipped: this KWin offers the test no fake input"
        ran=0
        exit
    fi
    return 1
}

touch_at() { echo "down $1 $2" >&3; echo "pause 30" >&3; echo up >&3; }

# From one zone's inside straight to the opposite zone's, then lifted. The
# stroke is judged on the zones it reaches, so its two points come at once:
# a busy machine that delays the finger cannot make it too slow.
touch_stroke() { # from x y, to x y, in the training window
    echo "down $((wx + $1)) $((wy + $2))" >&3
    echo "move $((wx + $3)) $((wy + $4))" >&3
    echo "pause 15" >&3
    echo up >&3
}

# KWin's own view of a window of the game: "x y" of its top-left corner
# where KWin has it mapped at the given size, which shows that it has no
# frame; nothing while it has none such.
kwin_window_at() { # caption, width, height
    local script=$work/geometry.js id mark=darken-geometry-$RANDOM
    echo "workspace.clientList().forEach(function (w) {
    if (w.caption == '$1' && w.frameGeometry.width == $2 && w.frameGeometry.height == $3)
        print('$mark ' + w.frameGeometry.x + ' ' + w.frameGeometry.y);
});
print('$mark done');" >"$script"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$script" string:"$mark" | awk '/int32/ {print $2}')
    [ -n "$id" ] || return 1
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null 2>&1 ||
        dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null
    for _ in $(seq 100); do
        grep -q "$mark done" "$compositor_log" && break
        sleep 0.05
    done
    grep "$mark [0-9-]" "$compositor_log" | head -n1 | sed "s/.*$mark //"
}

wait_kwin_window() { # caption, width, height -> "x y"
    local at
    for _ in $(seq 200); do
        at=$(kwin_window_at "$@")
        [ -n "$at" ] && { echo "$at"; return 0; }
        sleep 0.05
    done
    return 1
}

# One fresh start: sets `counted` to the count saved at its end, after
# STROKES strokes that a gap of the given milliseconds parts, or to what
# went wrong.
count_strokes() { # gap in ms
    local title training tx ty k
    counted="a finger that is not ready"
    start_finger || return 1
    fresh_game
    # The game must not hold the finger's input open, or it never ends.
    start_game "$work/game" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy 3>&-
    if ! title=$(wait_kwin_window "$DARKEN_TITLE_CAPTION" 369 194); then
        counted="no title window"
    else
        read -r tx ty <<<"$title"
        touch_at $((tx + 318)) $((ty + 160))
        if ! training=$(wait_kwin_window "$DARKEN_TRAINING_CAPTION" 541 273); then
            counted="a tap on 修行する that opened nothing"
        else
            read -r wx wy <<<"$training"
            for k in $(seq "$STROKES"); do
                if [ $((k % 2)) = 1 ]; then touch_stroke 90 60 160 204; else touch_stroke 160 60 90 204; fi
                echo "pause $1" >&3
            done
            counted=""
        fi
    fi
    stop_finger
    kill -TERM "$game_pid"
    wait_exit || counted="a game that does not end"
    [ -n "$counted" ] || counted=$(saved_count)
}

cp "$(command -v kwin_wayland)" "$work/kwin_wayland" # a plain copy, without the file capability
if start_compositor kwin "$work/kwin_wayland" --virtual --xwayland --socket "$SOCKET" \
    --width 1280 --height 1024 --no-lockscreen --no-global-shortcuts --no-kactivities "$work/tell-display"; then
    ran=1
    export WAYLAND_DISPLAY=$SOCKET
    for gap in $GAPS_MS; do
        count_strokes "$gap"
        check "$STROKES strokes $gap ms apart are $STROKES cuts (counted: $counted)" [ "$counted" = "$STROKES" ]
    done
    stop_compositor
fi
