// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "base/Translatable.h"

using namespace darken;

namespace {

TEST(Translatable, placesAreFilledByTheirNumbersInOnePass)
{
    const std::vector<std::string> two{"Darken", "Lara"};
    const struct {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    } cases[] = {
        {"%1 / %2", two, "Darken / Lara"},
        // A translation may reorder the places, repeat one or leave one out.
        {"%2, then %1 and %1", two, "Lara, then Darken and Darken"},
        {"by %2", two, "by Lara"},
        // What a value holds is not read again.
        {"%1 %2", {"%2", "x"}, "%2 x"},
        // A place without a value, and what is no place, stay as written.
        {"%3 %0 %a 100% %", two, "%3 %0 %a 100% %"},
        {"I/O ｴﾗｰ (%1)", {"28"}, "I/O ｴﾗｰ (28)"},
        {"", two, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withValues(c.text, c.values), c.filled) << c.text;
}

} // namespace
