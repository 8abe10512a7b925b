// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace darken {

// Copies the first `count` bytes of the regular file at `from` (all of it,
// when it is shorter) into a new file named `stem` and a number: the first
// number from 1 up that no file has yet. The new file is created
// exclusively, so no earlier copy is ever written over, and it is synced
// with its folder before this returns. Returns 0 and sets `made` to the
// new file's path, or returns the error number of what failed; a copy that
// failed part way is removed.
int copyToNumberedFile(const std::string& from, std::uint64_t count, const std::string& stem,
                       std::string& made);

} // namespace darken
