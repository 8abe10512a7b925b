#!/bin/bash
# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# The installer and the portable zip of one staged game folder, both from
# the same files:
#   pack.sh STAGE DIST NAME INSTALLER.nsi MARK MARK_TEXT RELEASE_EPOCH SOURCE_DIR \
#           -- STAGING COMMAND...
# The staging command (StageFolder.cmake) fills STAGE; DIST receives
# NAME-setup.exe and NAME-portable.zip. The installer adds MARK beside the
# executable (MARK_TEXT's text), which keeps each player's progress in
# their own folder; the zip has none, so its progress stays beside the
# game. SOURCE_DATE_EPOCH is the builder's, else the commit's, else the
# release day's: strip writes it into each program's header, and it is
# every file's time. The zip holds its files in sorted order with no extra
# fields (zip -X: no owners, no times of other zones) under TZ=UTC.
set -euo pipefail
stage=${1:?} dist=${2:?} name=${3:?} nsi=${4:?} mark=${5:?} mark_text=${6:?}
release_epoch=${7:?} source_dir=${8:?}
shift 8
[ "${1:-}" = -- ] || { echo "pack.sh: no staging command" >&2; exit 2; }
shift

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=$release_epoch
fi
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C
umask 022

mkdir -p "$dist"
dist=$(cd "$dist" && pwd)
work="$dist/.work"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

"$@"

stamp() { find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }
chmod -R u+rwX,go+rX,go-w "$stage"
stamp "$stage"

# The portable copy: the same files in a folder of the game's name.
portable="$work/zip/$name"
mkdir -p "$work/zip"
cp -a "$stage" "$portable"
rm -f "$dist/$name-portable.zip"
(cd "$work/zip" && find "$name" -type f | sort | zip -X -D -q -9 "$dist/$name-portable.zip" -@)

# The installer's lists: each folder's files, and the same removed again
# with the folders, deepest first, each only if empty by then.
installed="$work/files-installed.nsh"
removed="$work/files-removed.nsh"
: >"$installed"
: >"$removed"
windows_path() { printf '%s' "${1//\//\\}"; }
(cd "$stage" && find . -type d | sed 's|^\./\{0,1\}||' | sort) | while IFS= read -r dir; do
    out='$INSTDIR'
    [ -z "$dir" ] || out="\$INSTDIR\\$(windows_path "$dir")"
    files=$(cd "$stage/${dir:-.}" && find . -maxdepth 1 -type f | sed 's|^\./||' | sort)
    [ -n "$files" ] || continue
    printf 'SetOutPath "%s"\n' "$out" >>"$installed"
    while IFS= read -r file; do
        printf 'File "%s"\n' "$stage/${dir:+$dir/}$file" >>"$installed"
        printf 'Delete "%s\\%s"\n' "$out" "$file" >>"$removed"
    done <<<"$files"
done
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while IFS= read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$dir")" >>"$removed"
done
# The mark of the installed game, then the folder the shortcut starts in.
cp "$mark_text" "$work/$mark"
stamp "$work/$mark"
printf 'SetOutPath "$INSTDIR"\nFile "%s"\n' "$work/$mark" >>"$installed"
printf 'Delete "$INSTDIR\\%s"\n' "$mark" >>"$removed"
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)

makensis -V2 -INPUTCHARSET UTF8 \
    "-DOUTFILE=$dist/$name-setup.exe" "-DFILES_INSTALLED=$installed" "-DFILES_REMOVED=$removed" \
    "-DSIZE_KB=$size_kb" "$nsi"
touch -d "@$SOURCE_DATE_EPOCH" "$dist/$name-setup.exe" "$dist/$name-portable.zip"
echo "pack: $dist/$name-setup.exe and $dist/$name-portable.zip (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
