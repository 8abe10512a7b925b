#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# scripts/test-chroot where it cannot run says why and how to run it, and
# a chroot that a killed run left behind, still mounted, is unmounted and
# removed before anything else, without reaching through its mounts.
set -uo pipefail

BUILD=${1:?build folder}
if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: mounting a leftover and being another user need root"
    exit 0
fi
. "$(dirname "$0")/../e2e/lib.sh"
step=$SOURCE_DIR/scripts/test-chroot
# Also inside a chroot's own run, which the step would skip.
unset DARKEN_IN_CHROOT
# Another user may not read the source folder, so the step is fed on
# standard input.
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups bash -s -- "$@" <"$step"; }

said() { # what the step said, then the words it must have said
    grep -qF -- "$2" <<<"$1" || { printf '%s\n' "$1"; return 1; }
}

# Who runs it, how, and what it answers.
while IFS='|' read -r name env_and_args status words; do
    out=$(eval "$env_and_args" 2>&1)
    check "$name: status $status (got $?)" test $? = "$status"
    check "$name: it says \"$words\"" said "$out" "$words"
done <<END
a player without root, from make test-all|as_nobody --if-possible trixie play|0|skipped: it needs root
and says how to run it|as_nobody --if-possible trixie play|0|\`make test-all\` as root
a player without root, asking for it|as_nobody trixie play|1|cannot run: it needs root
a chroot's own make test|DARKEN_IN_CHROOT=1 bash $step --if-possible trixie test|0|this is a chroot's own run
a release it does not know|bash $step sid play|2|usage: scripts/test-chroot
a step it does not have|bash $step trixie build|2|no such step: build
END

# A killed run's chroot: a tmpfs on its dev, and its proc bound to a folder
# outside, whose file must outlive the removal. The step removes the
# leftover first; then, with no network, it skips.
leftover=$work/chroot.4194305
mkdir -p "$leftover/dev" "$leftover/proc" "$leftover/root" "$work/outside"
touch "$leftover/root/file" "$work/outside/kept"
mount -t tmpfs leftover "$leftover/dev" && touch "$leftover/dev/null-of-its-own"
mount --bind "$work/outside" "$leftover/proc"
# Another run's chroot, whose run still goes on, is left alone.
bash -c 'read -r _' test-chroot <> <(:) &
running=$!
mkdir -p "$work/chroot.$running/root"
out=$(TEST_CHROOT_BASE=$work/chroot unshare --net bash "$step" --if-possible trixie play 2>&1)
check "a leftover chroot: the run that cannot go on ends with status 0 (got $?)" test $? = 0
check "it says what it found" said "$out" "found a chroot that an earlier run left behind: $leftover"
check "nothing stays mounted there" test -z "$(awk -v d="$leftover" 'index($2, d) == 1' /proc/self/mounts)"
check "the chroot is gone" test ! -e "$leftover"
check "and what was mounted into it is not" test -e "$work/outside/kept"
check "a chroot whose run still goes on is left as it is" test -d "$work/chroot.$running/root"
kill "$running"
# As far as the step gets here: without debootstrap or the X tools it
# stops before the mirror.
if command -v debootstrap Xvfb xdotool >/dev/null; then
    check "without network it says the mirror does not answer" said "$out" "does not answer for trixie (no network?)"
fi
# Should the step have left a mount, the test's own clean-up must not reach through it.
for m in $(awk -v d="$work" 'index($2, d) == 1 { print $2 }' /proc/self/mounts | tac); do umount -l "$m"; done
