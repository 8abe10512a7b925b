// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The programs a test compares the game with (sox, scipy, ImageMagick, PIL),
// which also make its files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace darken {

// Runs a shell command and fails the test when it fails.
inline ::testing::AssertionResult run(const std::string& command)
{
    if (const int status = std::system((command + " 2>&1").c_str()); status != 0)
        return ::testing::AssertionFailure() << command << " ended with status " << status;
    return ::testing::AssertionSuccess();
}

} // namespace darken
