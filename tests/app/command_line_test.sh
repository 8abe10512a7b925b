#!/bin/bash
# The built game's command line without a display: whole output and exit
# status for each case, nothing aborts (a display that does not answer
# included), a start-up error where nobody can see a box is one line, and
# no file of the game folder is touched.
#   command_line_test.sh GAME_DIR VERSION
set -uo pipefail
game=$1/samurai-darken
version=$2
failures=0
check() { # description, command...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

before=$(ls -lR --time-style=full-iso "$1")
err_file=$(mktemp)
runtime=$(mktemp -d) # Qt looks there once it starts
trap 'rm -rf "$err_file" "$runtime"' EXIT
# The game answers in the desktop's language: here as for a player who
# chose none, whatever the machine running the test has set.
run() { # env assignments..., --, args... ; leaves out / err / status
    local envs=()
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy \
        XDG_RUNTIME_DIR="$runtime" "${envs[@]}" \
        "$game" "$@" 2>"$err_file")
    status=$?
    err=$(cat "$err_file")
}

run -- --help
usage=$out
check "--help: the usage, status 0" test "$status:$err" = "0:"
run -- -h
check "-h: the same" test "$status:$out:$err" = "0:$usage:"
check "  which names every option of the game" \
    bash -c 'grep -q -- "-h, --help" <<<"$1" && grep -q -- "--version" <<<"$1"' _ "$usage"

# An X display where no server is.
dead=200
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
none="samurai-darken: 画面が見つかりません"

# status | environment | arguments | standard output | standard error
# ("USAGE" stands for a blank line and the usage).
cases=(
    "0||--version|samurai-darken $version|"
    "0||-platform offscreen --version|samurai-darken $version|"
    "2||--bogus||samurai-darken: 知らないオプションです: --bogus USAGE"
    "2||-v||samurai-darken: 知らないオプションです: -v USAGE"
    "2||extra||samurai-darken: 余分な引数です: extra USAGE"
    "2||-platform||samurai-darken: オプションの値がありません: -platform USAGE"
    "2|QT_QPA_PLATFORM=offscreen|-bogus||samurai-darken: 知らないオプションです: -bogus USAGE"
    # Taken by Qt on X only: the offscreen platform leaves it.
    "2|QT_QPA_PLATFORM=offscreen|-display :0||samurai-darken: この画面では使えないオプションです: -display USAGE"
    # A display that does not answer, tried before Qt could abort.
    "1|DISPLAY=:$dead|||$none (X の画面 :$dead に接続できません)"
    "1||-display :$dead||$none (X の画面 :$dead に接続できません)"
    "1|WAYLAND_DISPLAY=nosuch|||$none (Wayland のソケット $runtime/nosuch に接続できません)"
    "1|DISPLAY=:$dead WAYLAND_DISPLAY=nosuch|||$none (X の画面 :$dead に接続できません、Wayland のソケット $runtime/nosuch に接続できません)"
    "1|QT_QPA_PLATFORM=xcb|||$none (DISPLAY が設定されていないので X に接続できません)"
    "1||-platform xcb||$none (DISPLAY が設定されていないので X に接続できません)"
    "1|DISPLAY=:$dead|-platform wayland||$none (Wayland のソケット $runtime/wayland-0 に接続できません)"
    "1|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$dead|||$none (Wayland のソケット $runtime/wayland-0 に接続できません、X の画面 :$dead に接続できません)"
    # Where nobody can answer a box, a start-up error is one line instead.
    "1|SDL_AUDIODRIVER=none|-platform offscreen||samurai-darken: EWaveMixError: No wave output devices available"
    "1|QT_QPA_PLATFORM=minimal SDL_AUDIODRIVER=none|||samurai-darken: EWaveMixError: No wave output devices available"
)
for c in "${cases[@]}"; do
    IFS='|' read -r want_status environment args want_out want_err <<<"$c"
    want_err=${want_err/ USAGE/$'\n\n'$usage}
    # shellcheck disable=SC2086
    run $environment -- $args
    check "${environment:+$environment }${args:-(none)}: status $want_status and its whole output" \
        test "$status" = "$want_status" -a "$out" = "$want_out" -a "$err" = "$want_err"
done

# No display at all: one line naming both variables, before Qt could abort.
run --
no_display=$err
check "no display: status 1" test "$status" = 1
check "  with one line on standard error and nothing else" \
    test -z "$out" -a "$(wc -l <<<"$err")" = 1
check "  that names DISPLAY and WAYLAND_DISPLAY" \
    bash -c 'grep -q "DISPLAY" <<<"$1" && grep -q "WAYLAND_DISPLAY" <<<"$1"' _ "$err"
run -- -qwindowtitle 修行
check "  also with Qt's options that choose no platform" test "$status:$err" = "1:$no_display"

# A platform Qt does not have: a usage error, naming those it has.
unknown_platform() { # the choice as the line names it, then run's arguments
    local what=$1; shift
    run "$@"
    local first=${err%%$'\n'*}
    check "$what: status 2 (got $status)" test "$status" = 2 -a -z "$out"
    check "  naming the platform and Qt's own, offscreen and xcb among them" \
        bash -c '[[ $1 == "samurai-darken: Qt にないプラットフォームです: $2 ("*offscreen*xcb*")" ]]' _ "$first" "$what"
    check "  then the usage" test "${err#"$first"}" = $'\n\n'"$usage"
}
unknown_platform bogus -- -platform bogus
unknown_platform QT_QPA_PLATFORM=bogus QT_QPA_PLATFORM=bogus --

check "no file of the game folder changed" test "$before" = "$(ls -lR --time-style=full-iso "$1")"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
