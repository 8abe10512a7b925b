// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// This process's resident set in bytes; 0 when it cannot be read.
// (ResidentMemory_linux.cpp)
std::size_t residentBytes();
