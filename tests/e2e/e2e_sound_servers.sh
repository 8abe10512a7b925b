#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game's sound under real sound servers, each the test's own,
# with a null sink: PulseAudio, and PipeWire with its PulseAudio server.
# - The stream shows under the name a desktop's volume control gives it.
# - A server restarted during training gets the stream back without a cut
#   and without a word on standard error, and the first cut after it is
#   heard. So is the first cut after the stream has closed at rest.
#   (bench_sound_restart and bench_sound_rest measure how soon, against a
#   cut in a fresh game.)
# - A server that stops answering freezes nothing: PulseAudio stopped with
#   SIGSTOP before the start, while the device rests and while a sound
#   plays, and PipeWire without its session manager. The title shows,
#   strokes count, the training window closes and SIGTERM saves; once the
#   server answers again, the next cut is heard.
# - A ten-minute 8-channel cut sound costs no stroke.
# Run under scripts/with-xserver (PipeWire's session manager needs its
# D-Bus).
#   e2e_sound_servers.sh BUILD_DIR SOUND_ONSET
set -uo pipefail

BUILD=${1:?build folder}
SOUND_ONSET=${2:?sound_onset helper}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sink_recording.sh"

# Everything the servers and their clients keep goes below the work folder.
export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
mkdir -p "$HOME" "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
unset PULSE_SERVER SDL_AUDIODRIVER
# The training window's count, read as a screen reader does, tells a stroke
# that did not count from a cut whose sound was lost.
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
# PipeWire's sink of the same name as PulseAudio's ("null" quoted: bare,
# it is JSON's null).
cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/null-sink.conf" <<'EOF'
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink  node.name = "null"
               media.class = Audio/Sink  audio.position = [ FL FR ] } }
]
EOF

server=""
server_pids=()
stop_server() {
    stop_recording
    # A stopped process hears SIGTERM only once it runs again.
    [ "${#server_pids[@]}" -gt 0 ] || return 0
    kill -CONT "${server_pids[@]}" 2>/dev/null
    kill "${server_pids[@]}" 2>/dev/null
    wait "${server_pids[@]}" 2>/dev/null
    server_pids=()
}
trap 'stop_server; finish; exit $?' EXIT

start_server() { # the server's processes, started in the background
    case $server in
    PulseAudio)
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
            -L "module-null-sink sink_name=null" -L "module-native-protocol-unix auth-anonymous=1" \
            >>"$work/server.log" 2>&1 &
        server_pids=($!) ;;
    PipeWire)
        pipewire >>"$work/server.log" 2>&1 &
        server_pids=($!)
        # WirePlumber gives up at once when PipeWire's socket is not there
        # yet. Without it the PulseAudio server still answers, but links no
        # stream, and SDL's open waits for that, holding the game's event
        # loop.
        within 100 test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
        wireplumber >>"$work/server.log" 2>&1 &
        server_pids+=($!)
        pipewire-pulse >>"$work/server.log" 2>&1 &
        server_pids+=($!) ;;
    esac
    within 100 default_sink_is_null || return 1
    # Every process of the server still runs.
    kill -0 "${server_pids[@]}" 2>/dev/null
}
default_sink_is_null() {
    pactl set-default-sink null 2>/dev/null && pactl info 2>/dev/null | grep -qx 'Default Sink: null'
}

sink_inputs() { pactl list sink-inputs 2>/dev/null; }
has_stream() { [ -n "$(sink_inputs)" ]; }
stream_linked() { pw-link -l 2>/dev/null | grep -qF "侍ダルケン:output"; }
no_stream() { [ -z "$(sink_inputs)" ]; }
wait_stream() { within 100 has_stream; }
# The game closes its stream a few seconds after its last sound.
wait_no_stream() { within 160 no_stream; }

# PulseAudio's null sink, idle, renders two seconds ahead, and a stream
# that starts then is that late until they have passed: a cut is timed
# once the sink plays within 50 ms.
settled() {
    for _ in $(seq 100); do
        local usec
        usec=$(pactl list sinks 2>/dev/null | awk '/^\tName: null$/ { found = 1 }
            found && /^\tLatency:/ { print $2; exit }')
        [ -n "$usec" ] && [ "$usec" -lt 50000 ] && return 0
        sleep 0.05
    done
    return 1
}


# The cuts the training window counts, as a screen reader reads them in
# its description; nothing when they cannot be read.
cut_count() {
    [ -n "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:-}" ] || return 0
    /usr/bin/python3 "$SOURCE_DIR/tests/e2e/texts.py" description "$game_pid" "$DARKEN_TRAINING_CAPTION" 2>/dev/null |
        sed -n 's/^[^0-9]*\([0-9]*\)／.*/\1/p'
}

# A cut from the upper-left zone to the lower-right one; prints how many
# milliseconds after the pointer reached the end zone its sound came, or
# nothing when none came within ten seconds, which only a lost sound takes.
# On a busy machine the game may get the stroke's moves too late for a
# cut, and the count does not change: that is no lost sound, and such a
# stroke is made again, at most three times in all.
timed_cut() {
    local before after t0 onset
    before=$(cut_count)
    for _ in 1 2 3; do
        rest_pointer
        xdotool mousemove --sync $((wx + 90)) $((wy + 60)) sleep 0.03
        t0=$(date +%s%3N)
        xdotool mousemove --sync $((wx + 160)) $((wy + 204)) sleep 0.25 \
                mousemove --sync $((wx + 296)) $((wy + 136))
        for _ in $(seq 200); do
            onset=$(awk -v t0="$t0" '$1 >= t0 { print $1 - t0; exit }' "$work/onsets" 2>/dev/null)
            [ -n "$onset" ] && { echo "$onset"; return; }
            sleep 0.05
        done
        after=$(cut_count)
        echo "no sound within ten seconds; cuts before the stroke: ${before:-unknown}, after: ${after:-unknown}" >&2
        [ -n "$before" ] && [ "$after" = "$before" ] || return
        echo "the stroke did not count as a cut: made again" >&2
    done
}

labelled() { # the stream's properties as the volume control shows them
    local s
    s=$(sink_inputs)
    grep -qF 'application.name = "侍ダルケン"' <<<"$s" && grep -qF 'media.name = "効果音"' <<<"$s" &&
        grep -qF 'media.role = "game"' <<<"$s" && grep -qF 'application.icon_name = "samurai-darken"' <<<"$s"
}

play_with() { # PulseAudio | PipeWire
    server=$1
    : >"$work/server.log"
    if ! start_server; then
        check "$server starts with a null sink" false
        cat "$work/server.log"
        stop_server
        return
    fi
    fresh_game
    start_game "$work/game"
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$server: the game starts" test -n "$title"
    check "$server: its stream is there from the start" wait_stream
    check "$server: named, with role game and the game's icon" labelled
    open_training "$title" "$game_pid"

    settled
    record
    local fresh
    fresh=$(timed_cut)
    check "$server: a cut in the fresh game is heard (after ${fresh:-no} ms)" test -n "$fresh"

    local said
    said=$(wc -c <"$work/out.log")
    stop_server
    # Long enough for the game to look for the server while it is away.
    sleep 1.5
    start_server
    check "$server restarted: the stream comes back without a cut" wait_stream
    check "$server restarted: still named, with its role and icon" labelled
    check "nothing on standard error while $server was away" test "$(wc -c <"$work/out.log")" = "$said"

    settled
    record
    local back
    back=$(timed_cut)
    check "$server restarted: the first cut is heard (after ${back:-no} ms; ${fresh:-no} in the fresh game)" \
        test -n "$back"

    # At rest the device is closed, and the stroke that arms a cut opens
    # it again in time.
    check "$server: at rest the stream goes" wait_no_stream
    settled
    local rested
    rested=$(timed_cut)
    check "$server: the first cut after a rest is heard (after ${rested:-no} ms; ${fresh:-no} in the fresh game)" \
        test -n "$rested"
    check "nothing on standard error after the rest" test "$(wc -c <"$work/out.log")" = "$said"

    kill "$game_pid"
    check "$server: the game ends" wait_exit
    stop_server
}

# Milliseconds since $1 (date +%s%3N).
since() { echo $(($(date +%s%3N) - $1)); }

# What a player does while the server does not answer, each waited for
# with a deadline far past the time the game is held to, so that only a
# game that waits on the server fails; the times are printed. The server
# stays stopped until the last check of a step is done. Every one of
# them needs the game's event loop, and none goes near the sound server.
strokes_count_while_frozen() { # what the server is doing; three cuts
    stroke_cut 90 60 160 204
    stroke_cut 160 60 90 204
    stroke_cut 90 60 160 204
    cuts=$((cuts + 3))
    local t0
    t0=$(date +%s%3N)
    wmctrl -i -c "$training"
    check "$1: the training window closes (after $(since "$t0") ms, at most 1000 asked)" window_gone "$training" 200
    open_training "$title" "$game_pid"
    check "$1: training opens again" test -n "$training"
}

ends_on_sigterm_while_frozen() { # what the server is doing
    local t0
    t0=$(date +%s%3N)
    kill -TERM "$game_pid"
    check "$1: SIGTERM ends the game (after $(since "$t0") ms, at most 1000 asked)" wait_exit
    check "$1: with status 0 (got $(cat "$work/status" 2>/dev/null))" test "$(cat "$work/status" 2>/dev/null)" = 0
    check "$1: every cut is saved ($cuts; got '$(saved_count)')" test "$(saved_count)" = "$cuts"
}

cut_is_heard() { # what the server did; one timed cut, whose sound plays on
    local heard
    heard=$(timed_cut)
    cuts=$((cuts + 1))
    check "$1: the next cut is heard (after ${heard:-no} ms)" test -n "$heard"
}

title_while_frozen() { # what the server is doing, game start time
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "$1: the title shows (after $(since "$2") ms, at most 2000 asked)" test -n "$title"
    [ -n "$title" ] && open_training "$title" "$game_pid"
}

frozen_pulseaudio() {
    server=PulseAudio
    : >"$work/server.log"
    start_server || { check "PulseAudio starts with a null sink" false; stop_server; return; }
    local pulse=${server_pids[0]} t0
    cuts=0
    kill -STOP "$pulse"
    fresh_game
    t0=$(date +%s%3N)
    start_game "$work/game"
    title_while_frozen "PulseAudio stopped before the start" "$t0"
    strokes_count_while_frozen "PulseAudio stopped before the start"

    kill -CONT "$pulse"
    check "PulseAudio going on: the stream joins" wait_stream
    settled
    record
    cut_is_heard "PulseAudio going on"

    check "PulseAudio: at rest the stream goes" wait_no_stream
    stop_recording
    kill -STOP "$pulse"
    strokes_count_while_frozen "PulseAudio stopped while the device rests"
    kill -CONT "$pulse"
    settled
    record
    cut_is_heard "PulseAudio going on after a rest"
    # Stopped as soon as the cut's sound reaches the sink, while it plays.
    cut_is_heard "PulseAudio about to stop while a sound plays"
    kill -STOP "$pulse"
    strokes_count_while_frozen "PulseAudio stopped while a sound plays"
    ends_on_sigterm_while_frozen "PulseAudio stopped while a sound plays"
    stop_server
}

pipewire_without_session_manager() {
    server=PipeWire
    : >"$work/server.log"
    start_server || { check "PipeWire starts with a null sink" false; stop_server; return; }
    # Killed: the server takes streams, and links none of them.
    kill "${server_pids[1]}"
    wait "${server_pids[1]}" 2>/dev/null
    local t0
    cuts=0
    fresh_game
    t0=$(date +%s%3N)
    start_game "$work/game"
    title_while_frozen "PipeWire without WirePlumber" "$t0"
    strokes_count_while_frozen "PipeWire without WirePlumber"

    wireplumber >>"$work/server.log" 2>&1 &
    server_pids[1]=$!
    # The stream that waited is listed before it is linked. WirePlumber
    # may link it, or PipeWire's PulseAudio server gives it up after 30 s
    # and the game's next look for a device opens another.
    check "PipeWire with WirePlumber back: the game's stream is linked" within 900 stream_linked
    settled
    record
    cut_is_heard "PipeWire with WirePlumber back"
    kill "${server_pids[1]}"
    wait "${server_pids[1]}" 2>/dev/null
    ends_on_sigterm_while_frozen "PipeWire without WirePlumber again"
    stop_server
}

# The longest, widest cut sound the game takes, at the lowest rate: its
# load takes longer than a stroke, and happens once, beside the strokes.
long_wave_strokes() {
    server=PulseAudio
    : >"$work/server.log"
    start_server || { check "PulseAudio starts with a null sink" false; stop_server; return; }
    fresh_game
    python3 - "$work/game/dat/1.wav" <<'PY'
import struct, sys
rate, channels, seconds = 1000, 8, 599
data = bytes((128 + (i // channels) % 64) & 0xFF for i in range(rate * channels)) * seconds
with open(sys.argv[1], "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt ")
    f.write(struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * channels, channels, 8))
    f.write(b"data" + struct.pack("<I", len(data)) + data)
PY
    start_game "$work/game"
    title=$(wait_window "$DARKEN_TITLE_CAPTION" "$game_pid")
    check "a ten-minute 8-channel cut sound: the game starts" test -n "$title"
    open_training "$title" "$game_pid"
    for _ in 1 2 3; do
        stroke_cut 90 60 160 204
        stroke_cut 160 60 90 204
    done
    kill -TERM "$game_pid"
    wait_exit
    check "a ten-minute 8-channel cut sound: 6 of 6 strokes count (got '$(saved_count)')" test "$(saved_count)" = 6
    stop_server
}

if ! command -v pactl >/dev/null || ! command -v parec >/dev/null; then
    echo "SKIPPED: the sound server tests (pactl and parec are not installed; make test installs pulseaudio-utils)"
    exit 0
fi
for s in PulseAudio PipeWire; do
    case $s in
    PulseAudio) needs="pulseaudio" other=PipeWire other_server="pipewire-pulse" ;;
    PipeWire) needs="pipewire pw-link wireplumber pipewire-pulse" other=PulseAudio other_server="pulseaudio" ;;
    esac
    missing=$(for p in $needs; do command -v "$p" >/dev/null || echo "$p"; done)
    if [ -n "$missing" ] && command -v "$other_server" >/dev/null; then
        # make test gives a desktop no second sound server: the two would
        # race for the same socket at the next login.
        echo "SKIPPED: the game under $s ($(echo $missing) not installed: make test puts no $s beside this machine's $other)"
        continue
    elif [ -n "$missing" ]; then
        echo "SKIPPED: the game under $s ($(echo $missing) not installed; make test installs them)"
        continue
    fi
    if [ "$s" = PipeWire ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        echo "SKIPPED: the game under PipeWire (its session manager needs a D-Bus session bus)"
        continue
    fi
    play_with "$s"
    case $s in
    PulseAudio) frozen_pulseaudio; long_wave_strokes ;;
    PipeWire) pipewire_without_session_manager ;;
    esac
done
