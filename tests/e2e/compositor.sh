# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# A compositor of a desktop started by a test, under a session bus of its
# own with its Xwayland, in a fresh runtime folder. Sourced after lib.sh.

# Nothing here reaches the player's own display or session.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
SOCKET=darken-wl
compositor_pid=""  # dbus-run-session's
compositor_name=""
server_pid=""      # the compositor's own

stop_compositor() {
    [ -n "${launcher_pid:-}" ] && stop_launcher
    [ -n "$game_pid" ] && { kill -TERM "$game_pid" 2>/dev/null; wait_exit; game_pid=""; }
    [ -n "$compositor_pid" ] || return 0
    # SIGTERM, so that Xwayland takes its lock and socket with it; the
    # session bus ends with it.
    kill -TERM "${server_pid:-$compositor_pid}" 2>/dev/null
    wait "$compositor_pid" 2>/dev/null
    compositor_pid=""
    server_pid=""
}

# The compositor starts this once its Xwayland listens: it writes down the
# X display and authority it was given, and stays until this test ends
# (mutter ends when its command does; KWin starts it detached). Xwayland
# itself may start only when the first X client connects, as under KWin 6.
cat >"$work/tell-display" <<EOF2
#!/bin/sh
printf '%s\\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"\$0.new" && mv "\$0.new" "\$0.said"
exec tail --pid=$$ -f /dev/null
EOF2
chmod +x "$work/tell-display"
# Both compositors want the X sockets' folder, which a system makes at
# boot and a bare chroot lacks. mutter would make it without the write
# right for all, then refuse it.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

# Starts a compositor command under a session bus of its own, in a fresh
# runtime folder; its last argument starts tell-display. Sets DISPLAY (and
# XAUTHORITY) for its Xwayland. Where it does not come up, counts a
# failure and says why.
start_compositor() { # name, command...
    local name=$1; shift
    rm -rf "$work/run" "$work/tell-display.said" && mkdir -m 700 "$work/run"
    compositor_log=$work/$name.log
    compositor_name=$(basename "$1")
    dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0"; exec "$@"' "$work/bus" "$@" \
        >"$compositor_log" 2>&1 &
    compositor_pid=$!
    for _ in $(seq 200); do
        kill -0 "$compositor_pid" 2>/dev/null || break
        [ -s "$work/tell-display.said" ] && break
        sleep 0.05
    done
    server_pid=$(pgrep -P "$compositor_pid" -x "$compositor_name")
    local auth=""
    DISPLAY=""
    { read -r DISPLAY; read -r auth; } 2>/dev/null <"$work/tell-display.said"
    if [ -z "$DISPLAY" ]; then
        failed=$((failed + 1))
        echo "FAILED: $name does not come up with its Xwayland:"; tail -n 8 "$compositor_log"
        stop_compositor
        return 1
    fi
    export DISPLAY DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    if [ -n "$auth" ]; then export XAUTHORITY=$auth; else unset XAUTHORITY; fi
    # The first X client starts an Xwayland that waits for one.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    failed=$((failed + 1))
    echo "FAILED: $name's window manager does not come up on $DISPLAY"
    stop_compositor
    return 1
}

not_installed() { # commands -> the first that is not installed
    local c
    for c; do command -v "$c" >/dev/null || { echo "$c"; return 0; }; done
    return 1
}
