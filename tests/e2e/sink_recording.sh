# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# What a test's own sound server plays into its sink "null", heard through
# the sink's monitor: sourced after lib.sh, with SOUND_ONSET set to
# sound_onset (tests/e2e/sound_onset_posix.cpp).

recorder_pids=()
# A bare `wait` would wait for every child, the server's too.
stop_recording() {
    [ "${#recorder_pids[@]}" -gt 0 ] || return 0
    kill "${recorder_pids[@]}" 2>/dev/null
    wait "${recorder_pids[@]}" 2>/dev/null
    recorder_pids=()
}

# What the null sink plays, as onset times, into $work/onsets; sound_onset's
# word on each sound's end goes to $work/recording.
record() {
    rm -f "$work/pcm" "$work/onsets" "$work/recording"
    mkfifo "$work/pcm"
    "${SOUND_ONSET:?}" <"$work/pcm" >"$work/onsets" 2>"$work/recording" &
    recorder_pids=($!)
    parec -d null.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 \
        >"$work/pcm" 2>/dev/null &
    recorder_pids+=($!)
    # The sink's first samples, silent or not: from now on it is heard.
    within 200 grep -qx recording "$work/recording" ||
        { echo "the recorder hears nothing of the sink" >&2; return 1; }
}
