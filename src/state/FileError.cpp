// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/FileError.h"

#include <cerrno>

#include "base/Translatable.h"
#include "files/GameFolder.h"
#include "files/SavedFile.h"

namespace darken {

namespace {

const char* const kNotFound = QT_TRANSLATE_NOOP("FileError", "ﾌｧｲﾙが見つかりません");
const char* const kBadFileName = QT_TRANSLATE_NOOP("FileError", "不正なﾌｧｲﾙ名です");
const char* const kTooManyOpen = QT_TRANSLATE_NOOP("FileError", "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます");
const char* const kAccessDenied = QT_TRANSLATE_NOOP("FileError", "ﾌｧｲﾙへのｱｸｾｽが拒否されました");
// %1: the system's error number.
const char* const kInputOutput = QT_TRANSLATE_NOOP("FileError", "I/O ｴﾗｰ (%1)");
const char* const kNotANumber = QT_TRANSLATE_NOOP("FileError", "入力値が数値ではありません");

} // namespace

// Only the pointer `text` is kept for sourceText(), so the text must outlive the error, as the
// literals above do; what() gets its own string with the code put in for %1.
FileError::FileError(int code, const char* text)
    : std::runtime_error(withValues(text, {std::to_string(code)})), code_(code), sourceText_(text)
{
}

FileError fileErrorFor(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        // With dat/ there but no my.dat in it, this gives kNotFound; with dat/ gone too,
        // kBadFileName.
        return {err, folderStatus(folderOf(path)) == 0 ? kNotFound : kBadFileName};
    case ENOTDIR:
        return {err, kBadFileName};
    case EMFILE:
    case ENFILE:
        return {err, kTooManyOpen};
    case EACCES:
    case EPERM:
    case EROFS:
        return {err, kAccessDenied};
    default:
        // Any other number is shown as it is, such as the ENOMEM that SaveFile.cpp passes when
        // memory runs out.
        return {err, kInputOutput};
    }
}

FileError notANumberError()
{
    return {0, kNotANumber};
}

} // namespace darken
