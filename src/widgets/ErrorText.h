// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace darken {

// The text of the default error box: the message, with "." appended when its
// last character sorts above "." (a multi-byte character by its code point).
// This is odd ("ﾌｧｲﾙが見つかりません." but "I/O ｴﾗｰ (5)"), but it is how the
// game's error boxes have always read.
std::string errorBoxText(const std::string& utf8Message);

} // namespace darken
