#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Each target that builds from files another target makes, built alone in
# a freshly configured folder: a missing dependency between the two then
# fails every time ("No rule to make target"), where a whole build at many
# jobs fails only now and then.
#   build_targets_test.sh SOURCE_DIR BUILD_DIR TARGET...
set -uo pipefail
src=${1:?source folder} build=${2:?build folder}
shift 2
work=$build/targets-alone
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
# Each target has a folder of its own, configured without the tests and
# benchmarks: the targets checked are the game's.
for target; do
    dir=$work/$target
    if ! out=$(cmake -S "$src" -B "$dir" -DDARKEN_TESTS=OFF 2>&1); then
        failed=$((failed + 1)); echo "FAILED: a fresh folder for $target configures"
        tail -n 20 <<<"$out"
    elif out=$(cmake --build "$dir" --target "$target" -j "${JOBS:-$(nproc)}" 2>&1); then
        passed=$((passed + 1)); echo "ok: $target builds alone"
    else
        failed=$((failed + 1)); echo "FAILED: $target builds alone"
        tail -n 20 <<<"$out"
    fi
    rm -rf "$dir"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
