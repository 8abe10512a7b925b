# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Helpers for the scripts that drive the game's windows on an X server: a
# private X server to run in, finding and waiting for windows, answering
# message boxes, and pointer strokes. Sourced by the end-to-end tests,
# bench_startup and scripts/screenshots (scripts/with-xserver runs a
# command with with_xserver); uses xdotool, xwininfo and xprop. A helper
# that looks for something fails only by its status, also under set -e.

# Runs a command against a private X server (Xvfb) with a small window
# manager (openbox) and its own D-Bus session, and stops all of them after.
#   with_xserver [--size WxH] COMMAND [ARGS...]
with_xserver() (
    set -euo pipefail
    local size=1280x1024
    if [ "${1:-}" = "--size" ]; then size=$2; shift 2; fi

    local tool package
    for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool xwininfo:x11-utils xprop:x11-utils wmctrl:wmctrl; do
        package=${tool#*:} tool=${tool%%:*}
        command -v "$tool" >/dev/null ||
            { echo "with-xserver: $tool is not installed (make test installs it: Debian package $package)" >&2; exit 2; }
    done

    fdfile=$(mktemp)
    Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset >"$fdfile" 2>/dev/null &
    xpid=$!
    wm_pid=""
    cleanup() {
        [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
        kill "$xpid" 2>/dev/null || true
        wait 2>/dev/null || true
        rm -f "$fdfile"
    }
    trap cleanup EXIT

    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.05
    done
    [ -s "$fdfile" ] || { echo "with-xserver: Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n1 "$fdfile")" DARKEN_PRIVATE_XSERVER=1

    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    # The window manager is up once it owns the screen's selection.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done

    if command -v dbus-run-session >/dev/null; then
        dbus-run-session -- "$@"
    else
        "$@"
    fi
)

# A script that makes its own X server starts with this, passing "$0" "$@":
# unless it already runs in a private X server, it runs again in one and
# ends with that run's status.
run_in_private_xserver() {
    [ -n "${DARKEN_PRIVATE_XSERVER:-}" ] && return 0
    with_xserver bash "$@"
    exit $?
}

viewable() { # title (exact), pid -> ids of such viewable windows
    local id
    for id in $(xdotool search --all --pid "$2" --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] &&
            xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
    done
    return 0
}

wait_window() { # title (exact), pid -> window id, within about ten seconds
    # Qt may replace a window's native window right after mapping it, so a
    # window counts once it is still there a moment later.
    local id
    for _ in $(seq 100); do
        id=$(viewable "$1" "$2" | head -n1)
        if [ -n "$id" ]; then
            sleep 0.2
            viewable "$1" "$2" | grep -qx "$id" && { echo "$id"; return 0; }
        fi
        sleep 0.05
    done
    return 1
}

window_gone() { # window id [tries of 50 ms]
    # xwininfo without an id waits for a click on a window.
    [ -n "$1" ] || return 0
    for _ in $(seq "${2:-200}"); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    return 1
}

origin() { # window id -> "x y" of its client area, once the window has settled
    local a b=""
    for _ in $(seq 40); do
        a=$(xwininfo -id "$1" 2>/dev/null |
            awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}') || true
        [ "$a" = "$b" ] && break
        b=$a
        sleep 0.1
    done
    echo "$a"
}

frame_of() { # window id -> "x y" of its frame: the client's corner less _NET_FRAME_EXTENTS
    local x y left right top bottom
    read -r x y < <(origin "$1")
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= //p')
    echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

answer() { # window id of a message box: press its default button
    [ -n "$1" ] || return 1
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        xdotool key --window "$1" Return 2>/dev/null || true
        # A box gone before the key's release leaves it held down, and its
        # repeats would answer the next box at once.
        xdotool keyup Return 2>/dev/null || true
        window_gone "$1" 20 && return 0
    done
    return 1
}

pointer_to() { # x, y on the screen: the pointer there, once X has moved it
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    # `mousemove --sync` to where the pointer already is waits 15 s for a
    # motion that never comes.
    [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# The pointer in a window's client coordinates: logical pixels, times the
# screen's scale factor S.
S=1
click() { # window id, x, y: a left click there
    local x y
    read -r x y < <(origin "$1")
    pointer_to $((x + S * $2)) $((y + S * $3))
    xdotool click 1
}

# 修行する on the title screen: sets `training` to the training window and
# `wx`, `wy` to its client area's corner, for `stroke_cut`. Fails when no
# training window comes. The caption is the Japanese one unless another is
# given.
open_training() { # title window id, game pid[, training window's caption]
    click "$1" 318 160
    training=$(wait_window "${3:-${DARKEN_TRAINING_CAPTION:?no captions.sh: build the game first}}" "$2") ||
        return 1
    read -r wx wy < <(origin "$training")
}

# Qt drops a motion event when a newer one is already queued, so the move
# to the end zone must come only once the game has read the move to the
# start zone. With ANSWERED_MOVES (tests/e2e/answered_moves, which the
# tests' build makes) each move waits for the training window's answer
# to a ping sent after the one before; without it, the two zones are a
# few milliseconds apart, well inside a stroke's window, which a busy
# game may miss.
# A cut starts and ends at two different resting points clear of the
# zones, so that its moves never go to where the pointer already is.
rest_pointer() { pointer_to $((wx + S * 300)) $((wy + S * 140)); sleep 0.15; }
stroke() { # from-zone centre, to-zone centre, in the training window
    if [ -n "${ANSWERED_MOVES:-}" ] && [ -n "${training:-}" ]; then
        "$ANSWERED_MOVES" "$training" $((wx + S * $1)) $((wy + S * $2)) $((wx + S * $3)) $((wy + S * $4))
    else
        xdotool mousemove --sync $((wx + S * $1)) $((wy + S * $2)) sleep 0.03 \
                mousemove --sync $((wx + S * $3)) $((wy + S * $4))
    fi
}
stroke_cut() { # the same, from rest to rest
    rest_pointer
    stroke "$@"
    xdotool sleep 0.25 mousemove --sync $((wx + S * 296)) $((wy + S * 136)) sleep 0.15
}
