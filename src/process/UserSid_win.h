// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace darken {

// The SID of the user this process runs as, such as "S-1-5-21-…-1001";
// empty when it cannot be had.
std::string currentUserSid();

} // namespace darken
