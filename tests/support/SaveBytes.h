// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// dat/my.dat as the tests write and expect it, written out by hand, so that
// the save code is checked against it rather than against itself.

#include <initializer_list>
#include <string>
#include <utility>

namespace darken {

// What a fresh game folder holds and a first start saves: the start-up
// values, every line ending CR LF.
std::string freshSave();

// A fresh save with a few lines replaced (1-based line number, text).
std::string saveWith(std::initializer_list<std::pair<int, std::string>> lines);

} // namespace darken
