#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# scripts/install-deps on machines of the test's own: dpkg-query, apt-get,
# apt-cache, sudo and id are fakes that read and write a folder standing
# for the machine, and the release is an os-release file of each case.
# Nothing is installed on the machine running the test.
set -uo pipefail

script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { # name, then a command that must succeed
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $name"
    else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

# The fakes. machine/installed lists the installed packages, one per line;
# machine/unavailable those the sources do not offer; machine/apt says how
# apt-get behaves (ok, locked, no-mirror, or fails-after-first); machine/uid is the
# user's id; machine/sudo-refuses makes sudo -v fail.
fake=$work/bin
mkdir -p "$fake"
cat >"$fake/dpkg-query" <<'EOF'
#!/bin/sh
for p; do :; done
grep -qx "$p" "$MACHINE/installed" && echo "install ok installed"
EOF
cat >"$fake/apt-cache" <<'EOF'
#!/bin/sh
if grep -qx "$2" "$MACHINE/unavailable"; then echo "  Candidate: (none)"; else echo "  Candidate: 1.0-1"; fi
EOF
cat >"$fake/apt-get" <<'EOF'
#!/bin/sh
echo "$*" >>"$MACHINE/apt.log"
mode=$(cat "$MACHINE/apt")
if [ "$mode" = locked ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)" >&2
    exit 100
fi
if [ "$mode" = no-mirror ] && [ "$1" = -q ] && [ "$2" = update ]; then
    echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Could not connect" >&2
    exit 100
fi
for a; do
    case $a in -* | install | update) ;; *)
        echo "$a" >>"$MACHINE/installed"
        if [ "$mode" = fails-after-first ]; then echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2; exit 100; fi ;;
    esac
done
EOF
cat >"$fake/sudo" <<'EOF'
#!/bin/sh
if [ "$1" = -v ]; then [ ! -e "$MACHINE/sudo-refuses" ]; exit; fi
exec "$@"
EOF
cat >"$fake/id" <<'EOF'
#!/bin/sh
case $1 in -un) echo player ;; *) cat "$MACHINE/uid" ;; esac
EOF
chmod +x "$fake"/*
# The real tools the script uses, and nothing else: no sudo unless a case
# puts the fake one in.
tools=$work/tools
mkdir -p "$tools"
for t in sh awk grep cut tr wc mktemp rm cat env head; do ln -s "$(command -v "$t")" "$tools/$t"; done

release() { # ID VERSION_ID CODENAME PRETTY_NAME
    printf 'ID=%s\nVERSION_ID="%s"\nVERSION_CODENAME=%s\nPRETTY_NAME="%s"\n' "$@"
}
bookworm=$(release debian 12 bookworm "Debian GNU/Linux 12 (bookworm)")
trixie=$(release debian 13 trixie "Debian GNU/Linux 13 (trixie)")

# run SET [uid=N] [sudo] [sudo-refuses] [apt=MODE] [release=TEXT]
#     [installed=PKG...] [unavailable=PKG...]
# Leaves the output in $out, the status in $status, apt-get's calls in $apt.
run() {
    local set=$1 path=$fake
    shift
    MACHINE=$(mktemp -d "$work/machine.XXX")
    echo 0 >"$MACHINE/uid"
    echo ok >"$MACHINE/apt"
    : >"$MACHINE/installed" >"$MACHINE/unavailable" >"$MACHINE/apt.log"
    printf '%s\n' "$bookworm" >"$MACHINE/os-release"
    mkdir "$MACHINE/bin"
    for f in dpkg-query apt-cache apt-get id; do ln -s "$fake/$f" "$MACHINE/bin/$f"; done
    local a
    for a; do
        case $a in
        uid=*) echo "${a#uid=}" >"$MACHINE/uid" ;;
        sudo) ln -s "$fake/sudo" "$MACHINE/bin/sudo" ;;
        sudo-refuses) ln -s "$fake/sudo" "$MACHINE/bin/sudo"; : >"$MACHINE/sudo-refuses" ;;
        apt=*) echo "${a#apt=}" >"$MACHINE/apt" ;;
        release=*) printf '%s\n' "${a#release=}" >"$MACHINE/os-release" ;;
        installed=*) printf '%s\n' ${a#installed=} >>"$MACHINE/installed" ;;
        unavailable=*) printf '%s\n' ${a#unavailable=} >>"$MACHINE/unavailable" ;;
        esac
    done
    out=$(MACHINE=$MACHINE INSTALL_DEPS_OS_RELEASE=$MACHINE/os-release PATH="$MACHINE/bin:$tools" \
        sh "$script" "$set" 2>&1)
    status=$?
    apt=$(cat "$MACHINE/apt.log")
}
says() { grep -qE -- "$1" <<<"$out" || { printf '%s\n' "$out" | sed 's/^/    | /'; false; }; }
installs() { # every package given was installed
    local p
    for p; do grep -qx "$p" "$MACHINE/installed" || { echo "    not installed: $p"; return 1; }; done
}
leaves() { # none of the packages given was installed
    local p
    for p; do grep -qx "$p" "$MACHINE/installed" && { echo "    installed: $p"; return 1; }; done
    return 0
}

# --- The sets, named for the release -----------------------------------------
run build
check "build on a fresh Debian 12: status 0 (got $status)" test "$status" = 0
check "it says what it installs and what for" says '^  libsoxr-dev +resampling the sounds$'
check "the compiler, CMake, Qt, SDL, the fonts and the translation tools" \
    installs build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools libsdl2-dev libsoxr-dev libxcb1-dev \
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk
check "and nothing only the tests use" leaves libgtest-dev clang lintian xvfb pulseaudio pipewire-pulse mutter debootstrap
check "the package lists first, then one install" test "$(cut -d' ' -f1-2 <<<"$apt" | tr '\n' ,)" = "-q update,-q install,"

run test
check "test on a fresh Debian 12: status 0 (got $status)" test "$status" = 0
check "the tests' tools too" installs libgtest-dev libclang-rt-14-dev xvfb sox python3-pil reuse imagemagick \
    mutter kwin-wayland xwayland debootstrap git lintian
check "and both sound servers, on a machine that has none" installs pulseaudio pipewire pipewire-pulse wireplumber
check "Debian 12 names the clang runtime libclang-rt-14-dev" leaves libclang-rt-dev
everything=$(cat "$MACHINE/installed")

run test "release=$trixie"
check "test on a fresh Debian 13: status 0 (got $status)" test "$status" = 0
check "Debian 13 names it libclang-rt-dev" installs libclang-rt-dev
check "and has no libclang-rt-14-dev" leaves libclang-rt-14-dev
check "it names the release" says '^install-deps: Debian 13 \(trixie\) lacks [0-9]+ packages for the test set'

run test installed="$everything"
check "with every package there: status 0 (got $status)" test "$status" = 0
check "saying nothing" test -z "$out"
check "and never calling apt-get" test -z "$apt"

# --- No sound server over another --------------------------------------------
for desktop in "pulseaudio:PulseAudio:PipeWire:pipewire pipewire-pulse wireplumber" \
    "pipewire-pulse:PipeWire:PulseAudio:pulseaudio"; do
    IFS=: read -r has server other others <<<"$desktop"
    run test installed="$has"
    check "a $server desktop: status 0 (got $status)" test "$status" = 0
    check "a $server desktop gets no second server" leaves $others
    check "and is told that the tests under $other skip" says "sound server is $server: .*tests under $other skip"
    check "it gets the tests' other tools" installs pulseaudio-utils libgtest-dev
done

# --- Machines where it cannot install -----------------------------------------
unknown=$(release ubuntu 24.04 noble "Ubuntu 24.04.1 LTS")
run build "release=$unknown"
check "an unknown release: status 1 (got $status)" test "$status" = 1
check "in one line" test "$(wc -l <<<"$out")" = 1
check "naming the release and the packages to install by hand" \
    says '^install-deps: Ubuntu 24.04.1 LTS .*install by hand.*: build-essential cmake .*fonts-noto-cjk$'
check "and installing nothing" test -z "$apt"

run build uid=1000
check "no root and no sudo: status 1 (got $status)" test "$status" = 1
check "says so, and how to install the packages as root" \
    says '^install-deps: installing needs root, and sudo is not installed; as root: apt-get install --no-install-recommends build-essential .*fonts-noto-cjk$'
check "and installs nothing" test -z "$apt"

run build uid=1000 sudo
check "through sudo: status 0 (got $status)" test "$status" = 0
check "installs the set" installs cmake libsoxr-dev

run build uid=1000 sudo-refuses
check "sudo that refuses: status 1 (got $status)" test "$status" = 1
check "names the user and the command" says '^install-deps: sudo does not let player install packages; as root: sudo apt-get install'
check "and installs nothing" test -z "$apt"

run build apt=locked
check "dpkg's lock held by another apt: status 1 (got $status)" test "$status" = 1
check "says which process holds it and what to do" \
    says '^install-deps: another package manager is at work \(held by process 4242 \(apt\)\); when it is done, run this again, or: apt-get install'
check "and installs nothing" test ! -s "$MACHINE/installed"

run build unavailable=libsoxr-dev
check "a package the sources do not offer: status 1 (got $status)" test "$status" = 1
check "names it, and that nothing was installed" \
    says "^install-deps: Debian 12 \(bookworm\)'s package sources offer no libsoxr-dev; nothing was installed"
check "and installs none of the set" test ! -s "$MACHINE/installed"

run build apt=fails-after-first
check "apt-get failing halfway: status 1 (got $status)" test "$status" = 1
check "says what it installed and what is still missing" \
    says '^install-deps: apt-get install failed; installed: build-essential; still missing: cmake make .*fonts-noto-cjk\. Mend the fault above, then: apt-get install --no-install-recommends cmake '

run build apt=no-mirror
check "a mirror that does not answer: status 1 (got $status)" test "$status" = 1
check "says that the update failed and nothing was installed" \
    says '^install-deps: apt-get update failed; nothing was installed\. Mend the sources above, then: apt-get install'
check "and installs nothing" test ! -s "$MACHINE/installed"

# --- The test set alone, which make play must not install ---------------------
for r in bookworm:libclang-rt-14-dev trixie:libclang-rt-dev; do
    IFS=: read -r name clang_runtime <<<"$r"
    run build "release=${!name}"
    : >"$MACHINE/apt.log"
    list=$(MACHINE=$MACHINE INSTALL_DEPS_OS_RELEASE=$MACHINE/os-release PATH="$MACHINE/bin:$tools" \
        sh "$script" --list test-only 2>&1)
    check "the test set alone on $name: status 0 (got $?)" test $? = 0
    check "it names the tests' tools as $name does" grep -qx "$clang_runtime" <<<"$list"
    check "and the sound servers" grep -qx pipewire-pulse <<<"$list"
    check "but no package of the build set" test -z "$(grep -x -e cmake -e qt6-base-dev -e libsdl2-dev -e fonts-noto-cjk <<<"$list")"
    check "and calls no apt-get" test -z "$(cat "$MACHINE/apt.log")"
done

run tests
check "a set it does not have: status 2 (got $status)" test "$status" = 2

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
