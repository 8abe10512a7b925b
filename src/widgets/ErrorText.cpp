// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/ErrorText.h"

namespace darken {

std::string errorBoxText(const std::string& utf8Message)
{
    if (utf8Message.empty())
        return utf8Message;
    // Any byte of a multi-byte UTF-8 sequence is >= 0x80, so the last byte
    // sorts above '.' exactly when the last code point does.
    const auto last = static_cast<unsigned char>(utf8Message.back());
    return last > '.' ? utf8Message + "." : utf8Message;
}

} // namespace darken
