// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "state/Progress.h"

using namespace darken;

namespace {

Progress playedRecord()
{
    // Designated initializers must follow the order in which Progress declares its fields. The
    // values differ from those the resets write, so a field left alone cannot pass for a reset
    // one.
    return {.firstText = "t", .maxDistance = 77, .stage = 100, .cutCount = 57, .presetValue = 5,
            .extraText1 = "x", .extraText2 = "", .extraText3 = "", .byteTable = {0, 0, 0, 9}};
}

TEST(ProgressResets, eachSetsItsOwnFieldsAndNothingElse)
{
    const struct {
        const char* what;
        // Plain function pointers are enough for both columns, because the lambdas capture
        // nothing.
        void (*apply)(Progress&);
        // Turns the played record into the expected one.
        void (*expect)(Progress&);
    } cases[] = {
        {"resetTraining clears the count and keeps the stage", resetTraining,
         [](Progress& s) {
             s.cutCount = 0;
             s.presetValue = 999;
         }},
        {"resetMaxDistance", resetMaxDistance, [](Progress& s) { s.maxDistance = 200; }},
        {"the start-up defaults set their three fields", setStartupDefaults,
         [](Progress& s) {
             s.firstText.clear();
             s.stage = 0;
             s.presetValue = 999;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records start equal; one gets the real reset and the other the listed assignments,
        // so comparing them whole also catches a change to a field the row does not name.
        Progress s = playedRecord();
        c.apply(s);
        Progress expected = playedRecord();
        c.expect(expected);
        EXPECT_EQ(s, expected) << describe(s);
    }
}

} // namespace
