#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The built game in Japanese and in English as a blind player hears it
# through the real Orca screen reader, on the test's own AT-SPI bus: each
# title page when its button is pressed, the training at its start, a cut
# that reaches a story line, the stage's completion and もう一回, each said
# once. Orca writes what it would speak to its debug log; a speech server
# of the test's own, with a module that makes no sound, lets it start.
# Run under scripts/with-xserver.
set -uo pipefail

BUILD=${1:?build folder}
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Orca 48 (Debian 13) reads a dialog's description, here the count, once,
# twice or not at all as training opens: twice when it takes in the key
# that opened the window after the window, not at all when its
# generator's cache, cleared every two seconds, is cleared between its
# braille and its speech. Until the game says the count there another
# way, the test skips there; DARKEN_ORCA_ANY_VERSION=1 runs it anyway.
orca_version=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1)
if [ "${orca_version:-0}" -ge 45 ] && [ -z "${DARKEN_ORCA_ANY_VERSION:-}" ]; then
    echo "skipped: Orca $orca_version reads the count of a training that opens 0 to 2 times"
    exit 77
fi
. "$(dirname "$0")/lib.sh"

texts() { /usr/bin/python3 "$SOURCE_DIR/tests/e2e/texts.py" "$@"; }

# Orca keeps its settings and caches in the test's own folders.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
       XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# The speech server: started here, so that Orca never waits on one that
# is not there. Its dummy module speaks nothing; it starts only with an
# audio output it can open, which libao's is on a machine without sound.
mkdir -p "$work/speechd"
cat >"$work/speechd/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
speech_socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --pid-file "$work/speechd.pid" >"$work/speechd.log" 2>&1 &
speechd_pid=$!
orca_pid=""
# Orca, then the terminal it runs in. Orca starts only while no other Orca
# of the same user runs, so this one is gone before the test ends.
stop_orca() {
    [ -n "$orca_pid" ] || return 0
    local orca
    orca=$(cat "/proc/$orca_pid/task/$orca_pid/children" 2>/dev/null)
    if [ -n "$orca" ]; then
        kill "$orca" 2>/dev/null
        for _ in $(seq 200); do kill -0 "$orca" 2>/dev/null || break; sleep 0.05; done
    fi
    kill "$orca_pid" 2>/dev/null
    wait "$orca_pid" 2>/dev/null
    orca_pid=""
}
trap 'stop_orca; kill "$speechd_pid" 2>/dev/null; finish; exit $?' EXIT
for _ in $(seq 100); do [ -S "$speech_socket" ] && break; sleep 0.05; done
check "the speech server listens" test -S "$speech_socket"
[ -S "$speech_socket" ] || { cat "$work/speechd.log"; exit 1; }
export SPEECHD_ADDRESS=unix_socket:$speech_socket

# The accessibility bus of this session, which Orca and the game join.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

# What Orca said, from where the run of one language began.
said_from=1
said() { texts spoken "$orca_log" | tail -n "+$said_from"; }
start_orca() {
    orca_log=$work/orca.log
    # Orca's debug file is written in blocks, so a line could wait long
    # for the next; on a terminal it is written line by line, and script
    # hands each line on at once.
    script --quiet --flush --command "exec orca --user-prefs '$work/orca-prefs' --debug-file /dev/stdout" \
        "$orca_log" >/dev/null 2>&1 </dev/null &
    orca_pid=$!
    for _ in $(seq 200); do said 2>/dev/null | grep -xF "Screen reader on." >/dev/null && return 0; sleep 0.05; done
    echo "Orca said:"; said; tail -n 20 "$orca_log"
    return 1
}

heard() { # text: Orca says a line that holds it, within ten seconds
    for _ in $(seq 200); do said | grep -F -- "$1" >/dev/null && return 0; sleep 0.05; done
    echo "Orca said:"; said; return 1
}
# What a player sees change is said once: each text heard is kept, and
# counted once Orca has said the farewell, which comes after them all.
moments=()
hears() { moments+=("$1"); heard "$1"; }
said_once() { # also twice in one line is twice
    local times
    times=$(said | grep -oF -- "$1" | wc -l)
    [ "$times" = 1 ] || { echo "said $times times: $1"; said; return 1; }
}

# A text of the game in the language of the run, with its line breaks read
# as spaces: the one of CONTEXT that begins with SOURCE.
in_language() { # context, source
    local verb=ts
    [ "$language" = ja ] && verb=source
    texts "$verb" "$SOURCE_DIR/translations/samurai-darken_en.ts" "$1" "$2" | tr '\n' ' '
}
count_of() { in_language TrainingScreen 斬った数 | sed "s/%1/$1/; s/%2/320/"; }

# Opens training with the save at COUNT cuts of the first stage.
start_training_at() { # count, then the game's environment
    local count=$1; shift
    fresh_game
    sed -i "4s/.*/$count\r/" "$work/game/dat/my.dat"
    start_game "$work/game" SDL_AUDIODRIVER=dummy "$@"
    title=$(wait_window "$title_caption" "$game_pid")
}

button_said_after() { # lines, name: Orca named that button after those lines
    said | tail -n "+$(($1 + 1))" | grep -q -- "^$2 \(push \)\?button"
}

# 修行する pressed from the keyboard, as a blind player does: Tab TABS
# times from the focused button, then Space once Orca has said 修行する,
# as a player waits to hear it. Orca 48 handles a key at once but the
# focus's events in turn: a key sent before those leaves them to be said
# after the window that the key opened. (Orca reads the window as it
# comes only after a key: after a click it may take the window for known.)
train_by_keys() { # tabs
    xdotool windowactivate --sync "$title" 2>/dev/null || true
    local keys=() before button
    for _ in $(seq "$1"); do keys+=(Tab); done
    before=$(said | wc -l)
    button=$(in_language TitleScreen 修行する)
    xdotool key --delay 50 "${keys[@]}"
    for _ in $(seq 200); do button_said_after "$before" "$button" && break; sleep 0.05; done
    button_said_after "$before" "$button" || { echo "Orca did not say $button"; said; return 1; }
    xdotool key space
    training=$(wait_window "$training_caption" "$game_pid") || return 1
    read -r wx wy < <(origin "$training")
}

end_game() { # the game's close, as a player ends it, and its farewell
    wmctrl -i -c "$training"
    title=$(wait_window "$title_caption" "$game_pid")
    local before farewell_text times
    before=$(said | wc -l)
    farewell_text=$(in_language Game 剣上達したぞ！)
    wmctrl -i -c "$title"
    farewell=$(wait_window "$box_caption" "$game_pid") || return 1
    # The box is answered also when it was not heard, so that the next
    # game can start.
    heard "$farewell_text"
    local heard_it=$?
    answer "$farewell" && wait_exit || return 1
    times=$(said | tail -n "+$((before + 1))" | grep -oF -- "$farewell_text" | wc -l)
    [ "$times" = 1 ] || { echo "the farewell was said $times times"; said; return 1; }
    [ $heard_it = 0 ]
}

# A title page button, where it is, and the start of its page: the page
# as it reads, up to the first value that the build fills in.
reads_page() { # button, x, y, source
    click "$title" "$2" "$3"
    local page
    page=$(in_language TitleScreen "$4")
    check "$language: $1 reads its page" hears "${page%%%*}"
}

play_in() { # ja or en
    language=$1
    local game_language=() suffix=""
    [ "$language" = en ] && game_language=(LANGUAGE=en) suffix=_EN
    eval "title_caption=\$DARKEN_TITLE_CAPTION$suffix training_caption=\$DARKEN_TRAINING_CAPTION$suffix"
    eval "box_caption=\$DARKEN_BOX_CAPTION$suffix"
    moments=()
    said_from=1
    said_from=$(($(said | wc -l) + 1))

    start_training_at 299 "${game_language[@]}"
    check "$language: at the start Orca names the title window" heard "$title_caption frame"
    reads_page story1Button 294 48 侍ダルケンの生い立ち（１ｐ）
    # It comes back after training, and is named again then.
    check "$language: and names it once" said_once "$title_caption frame"
    reads_page story2Button 344 48 侍ダルケンの生い立ち（２ｐ）
    reads_page profileButton 318 80 侍ダルケン$'\n'
    reads_page aboutButton 318 112 ＡＢＯＵＴ$'\n'

    # From ＡＢＯＵＴ: 説明１ｐ, the hidden 完全初期化, 修行する.
    train_by_keys 3
    check "$language: training opens with its count" hears "$(count_of 299)"
    stroke_cut 90 60 160 204
    check "$language: the cut to 300 says the story line, the new portrait and the count" \
        hears "$(in_language Milestones ダルケンは鬼神になった。) $(in_language PictureNames 鬼神となったダルケン) $(count_of 300)"
    check "$language: the game ends" end_game

    start_training_at 319 "${game_language[@]}"
    # From the first of the six hidden stops, past the other five, 初期化,
    # ＡＢＯＵＴ, 説明１ｐ and 完全初期化.
    train_by_keys 10
    check "$language: training opens at 319" hears "$(count_of 319)"
    stroke_cut 90 60 160 204
    local again
    again=$(in_language TrainingScreen もう一回)
    check "$language: the 320th cut says the stage is complete and that もう一回 is there" \
        hears "$(in_language Milestones てやああああああ) $(in_language PictureNames 的（修行完了）) $(count_of 320) $(in_language TrainingScreen 「%1」ボタン | sed "s/%1/$again/")"
    click "$training" 404 256
    check "$language: もう一回 says the second stage's call and the count" \
        hears "$(in_language StageRules 弓矢狼) $(count_of 0)"
    check "$language: the game ends" end_game

    local moment
    for moment in "${moments[@]}"; do
        check "$language: said once: $moment" said_once "$moment"
    done
    check "$language: nothing unnamed told Orca it shows" \
        bash -c '! grep -E "showing for \[[a-z ]+ \| \] in \[application \| samurai-darken\]" "$1"' _ "$orca_log"
}

# Orca refuses to start while another Orca of the same user runs, and the
# same test in a chroot of this machine (make test-all) sees this machine's
# processes. The tests take turns through a name in the abstract socket
# space, which a chroot shares too: whoever binds it goes first, the other
# waits for it to be free. The name is held until this test ends and its
# Orca is gone.
coproc ORCA_TURN { /usr/bin/python3 -c '
import os, socket, sys, time
turn = socket.socket(socket.AF_UNIX)
while True:
    try:
        turn.bind("\0samurai-darken-orca-test-%d" % os.getuid())
        break
    except OSError:
        time.sleep(0.1)
print("ours", flush=True)
sys.stdin.read()
'; }
read -r turn <&"${ORCA_TURN[0]}"
check "this test's turn to run Orca" test "$turn" = ours
check "Orca starts" start_orca
[ "$failed" -eq 0 ] || exit 1
play_in ja
play_in en
