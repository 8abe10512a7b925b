#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The game under the compositors of the two big desktops, mutter and KWin,
# each started here with its Xwayland, a runtime folder and a session bus
# of its own (never the desktop's). Through Xwayland, in fresh starts: the
# training window's frame opens 24 pixels above the title window's frame,
# at the same x. On native Wayland: a second start hands the desktop's
# activation token to the running game, which activates its window with
# it, and a second start without one does not. A compositor is skipped,
# with a message, only where it or a tool it needs is not installed; one
# that is there but does not come up fails. With none the test is skipped.
#   e2e_desktops.sh BUILD [activation_launcher]
set -uo pipefail

BUILD=${1:?build folder}
LAUNCHER=${2:-}
. "$(dirname "$0")/lib.sh"
. "$SOURCE_DIR/scripts/xwindows.sh"
. "$(dirname "$0")/compositor.sh"

RUNS=10
launcher_pid=""
ran=0

trap 'stop_compositor; finish; status=$?; [ $ran -gt 0 ] || [ $failed -gt 0 ] || status=77; exit $status' EXIT

# Opens training from the title window and compares the frames; counts
# the showing in `right` or notes it in `seen`. Sets title_frame.
showing() { # name of the showing
    local tx ty gx gy
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid") || { seen="$seen $1:no-title"; return 1; }
    read -r tx ty < <(frame_of "$title")
    title_frame="$tx $ty"
    open_training "$title" "$game_pid" || { seen="$seen $1:no-training"; return 1; }
    read -r gx gy < <(frame_of "$training")
    if [ $((gx - tx)) = 0 ] && [ $((gy - ty)) = -24 ]; then
        right=$((right + 1))
    else
        seen="$seen $1:$((gx - tx)),$((gy - ty))"
    fi
}

# Fresh starts on one compositor, each showing training once; the first
# few show it a second time, after the window has been framed once.
placement() { # name
    local right=0 seen="" run showings=0 back=0 before
    fresh_game
    for run in $(seq "$RUNS"); do
        start_game "$work/game" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
        showings=$((showings + 1))
        showing "run$run" || break
        if [ "$run" -le 3 ]; then
            showings=$((showings + 1))
            before=$title_frame
            wmctrl -i -c "$training"
            showing "run$run-again" || break
            [ "$title_frame" = "$before" ] && back=$((back + 1))
        fi
        kill -TERM "$game_pid"
        wait_exit
        game_pid=""
    done
    check "$1: the training frame 24 px above the title frame, same x, in $right of $showings showings${seen:+ (x, y off:$seen)}" \
        test "$right" = $((RUNS + 3))
    check "$1: the title frame comes back where it was after training, $back of 3 times" test "$back" = 3
}

# The native Wayland game's protocol log holds a line matching this.
# libwayland writes an object as interface@id up to 1.22 and as
# interface#id from 1.23 on: patterns say [@#] for either.
logged() { # pattern, tries of 50 ms
    for _ in $(seq "${2:-100}"); do
        grep -q -- "$1" "$work/out.log" && return 0
        sleep 0.05
    done
    return 1
}
# The tokens of the game's activation requests, and those the compositor
# gave the game when it asked for one (xdg_activation_token_v1.done).
activation_tokens() {
    sed -n 's/.*xdg_activation_v1[@#][0-9]*\.activate("\([^"]*\)".*/\1/p' "$work/out.log"
}
given_tokens() {
    sed -n 's/.*xdg_activation_token_v1[@#][0-9]*\.done("\([^"]*\)").*/\1/p' "$work/out.log"
}
only_own_tokens() {
    local t
    for t in $(activation_tokens); do
        [ "$t" = "$token" ] && continue
        given_tokens | grep -qxF -- "$t" || { echo "  (an activation with $t, which the game was not given)"; return 1; }
    done
}
launcher_says() { # line
    grep -qx -- "$1" "$work/launcher.out"
}

# Focus moves when the compositor gets round to it, which on a busy
# machine may be seconds after the request. Tries the check until it
# holds, for up to 10 s by the clock rather than by a count of tries,
# and prints how long it took.
eventually() { # command...
    local start=${EPOCHREALTIME/./} waited
    for (( ; ; )); do
        "$@" && { waited=$(( (${EPOCHREALTIME/./} - start) / 1000 )); echo "  ($1: ${waited} ms)"; return 0; }
        waited=$(( (${EPOCHREALTIME/./} - start) / 1000 ))
        [ "$waited" -lt 10000 ] || { echo "  ($1: still not after ${waited} ms)"; return 1; }
        sleep 0.05
    done
}

activation() { # name, launcher options, how the compositor shows the active window
    local name=$1 options=$2 active_check=$3
    if [ -z "$LAUNCHER" ]; then
        echo "SKIP: $name: no activation_launcher was built (libwayland-dev, wayland-protocols)"
        return 0
    fi
    fresh_game
    start_game "$work/game" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
    check "$name: the game starts on native Wayland" logged 'xdg_toplevel[@#][0-9]*\.configure(' 200
    check "$name: with its channel" test -S "$(ls "$XDG_RUNTIME_DIR"/samurai-darken/*.socket 2>/dev/null | head -n1)"

    env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland "$work/game/samurai-darken" 2>"$work/second.err"
    check "$name: a second start without a token ends with status 0" test $? = 0

    # The launcher's window is the active one when it gives out the token.
    # It does so right before the start that uses it, as a launcher does.
    # mutter forgets an X11 launch some seconds after its announcement and
    # then ignores its id (here 8 s passed, 13 s failed); a busy machine
    # took that long over two starts of the game.
    start_launcher $options
    check "$name: the launcher has a token ($token)" test -n "$token" -a "$token" != left
    env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland XDG_ACTIVATION_TOKEN="$token" \
        "$work/game/samurai-darken" 2>"$work/second.err"
    check "$name: a second start with it ends with status 0" test $? = 0
    check "$name: the game activates its window with that token" \
        logged "xdg_activation_v1[@#][0-9]*\.activate(\"$token\", wl_surface[@#]"
    # The start without a token activates with no token of another's. Where
    # the window stays in the background, the game asks for attention half
    # a second later, and Qt 6.8 does that with a token it gets from the
    # compositor itself: such an activation is the game's own, whenever it
    # comes.
    check "$name: the launcher's token is used once" \
        test "$(activation_tokens | grep -cxF -- "$token")" = 1
    check "$name: and the start without a token asked for no activation with a token not its own" \
        only_own_tokens
    check "$name: the launcher's window is no longer the active one" eventually launcher_says left
    check "$name: the game's window is the active one" eventually "$active_check"
    stop_launcher
    kill -TERM "$game_pid"
    check "$name: the game ends" wait_exit
    game_pid=""
}

# The launcher runs while the test holds its standard input open.
start_launcher() { # options -> token: the launcher's first line, or nothing
    rm -f "$work/launcher.in"; mkfifo "$work/launcher.in"
    "$LAUNCHER" "$@" <"$work/launcher.in" >"$work/launcher.out" 2>&1 &
    launcher_pid=$!
    exec 7>"$work/launcher.in"
    for _ in $(seq 200); do [ -s "$work/launcher.out" ] && break; sleep 0.05; done
    token=$(head -n1 "$work/launcher.out")
}
stop_launcher() {
    exec 7>&-
    wait "$launcher_pid"
    launcher_pid=""
}

active_x_window_is() { # window id
    [ "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*')" = "$(printf '0x%x' "$1")" ]
}

# Through Xwayland: the startup id of an X11 launch goes to the game's
# window, whose launch then ends, and the window becomes the active one.
x11_activation() { # name
    [ -n "$LAUNCHER" ] || return 0
    fresh_game
    start_game "$work/game" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    start_launcher --x11
    local id=$token
    check "$1, X11: the launch is announced ($id)" test -n "$id"
    env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb DESKTOP_STARTUP_ID="$id" "$work/game/samurai-darken" 2>"$work/second.err"
    check "$1, X11: a second start with its startup id ends with status 0" test $? = 0
    check "$1, X11: the game's window is the active one" eventually active_x_window_is "$title"
    check "$1, X11: and carries the startup id"         test "$(xprop -id "$title" _NET_STARTUP_ID 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p')" = "$id"
    stop_launcher
    kill -TERM "$game_pid"
    check "$1, X11: the game ends" wait_exit
    game_pid=""
}

# mutter tells a window it is active in its configure: a state array of
# one (XDG_TOPLEVEL_STATE_ACTIVATED) after the activation request. That
# configure may come a while after the launcher lost its focus.
mutter_activated() {
    awk '/xdg_activation_v1[@#][0-9]*\.activate\(/ {after = 1; next}
         after && /xdg_toplevel[@#][0-9]*\.configure\(.*array\[4\]\)/ {found = 1}
         END {exit !found}' "$work/out.log"
}

# KWin says which window is active to a script it runs, in its own log.
# Each call runs the script again and reads only the line it adds. KWin 6
# calls the active window activeWindow, KWin 5 activeClient.
kwin_active_is_game() {
    local script=$work/active.js id before line
    before=$(grep -c "darken-active: " "$compositor_log")
    echo 'const w = workspace.activeWindow || workspace.activeClient;
print("darken-active: " + (w ? w.caption : "none"));' >"$script"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$script" string:"darken-active-$RANDOM" |
        awk '/int32/ {print $2}')
    [ -n "$id" ] || return 1
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null 2>&1 ||
        dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null
    for _ in $(seq 100); do
        [ "$(grep -c "darken-active: " "$compositor_log")" -gt "$before" ] && break
        sleep 0.05
    done
    line=$(grep "darken-active: " "$compositor_log" | sed -n "$((before + 1))p")
    grep -qF "darken-active: $DARKEN_TITLE_CAPTION" <<<"$line" || { echo "$line"; return 1; }
}

if lacking=$(not_installed mutter Xwayland dbus-run-session); then
    echo "SKIP: mutter: $lacking is not installed"
else
    if start_compositor mutter mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display "$SOCKET" \
        -- "$work/tell-display"; then
        ran=$((ran + 1))
        export WAYLAND_DISPLAY=$SOCKET
        placement mutter
        # Headless, mutter's seat has no keyboard to give a token with: the
        # launch is announced on X, as by an X11 launcher, whose id mutter
        # also takes as an activation token.
        activation mutter --x11 mutter_activated
        x11_activation mutter
        stop_compositor
    fi
fi

if lacking=$(not_installed kwin_wayland Xwayland dbus-run-session); then
    echo "SKIP: kwin: $lacking is not installed"
else
    # The installed binary carries a file capability that may not be
    # granted here; a plain copy runs.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    if start_compositor kwin "$work/kwin_wayland" --virtual --xwayland --socket "$SOCKET" \
        --width 1280 --height 1024 --no-lockscreen --no-global-shortcuts --no-kactivities "$work/tell-display"; then
        ran=$((ran + 1))
        export WAYLAND_DISPLAY=$SOCKET
        placement kwin
        activation kwin "" kwin_active_is_game
        x11_activation kwin
        stop_compositor
    fi
fi
