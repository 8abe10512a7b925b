// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "widgets/ErrorText.h"

using namespace darken;

namespace {

// Each message goes through errorBoxText: a dot is added only when the last character's code point
// is above U+002E, so 's' (U+0073) gains one, while ')' (U+0029), a final dot and an empty message
// stay unchanged.
TEST(ErrorText, aDotFollowsOnlyALastCharacterThatSortsAboveIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"ﾌｧｲﾙが見つかりません", "ﾌｧｲﾙが見つかりません."}, // multi-byte: by code point
        {"I/O ｴﾗｰ (5)", "I/O ｴﾗｰ (5)"},                     // ')' sorts below '.'
        {"No wave output devices available", "No wave output devices available."},
        {"already ends.", "already ends."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

} // namespace
