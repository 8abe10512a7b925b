// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "training_rules/StrokeDetector.h"

using namespace darken;

namespace {

// Runs a script against a fresh detector and returns one letter per tick:
// '.' nothing, 'h' hide the cut picture, 'c' cut, 'x' hide and cut.
// Tokens: a b c d pointer over the upper-left, lower-right, lower-left and
// upper-right zones; R / L a tick for the down-right / down-left stroke;
// R# / L# a blocked tick; a trailing *n repeats a token n times.
std::string run(StrokeDetector& detector, const std::string& script)
{
    std::istringstream in(script);
    std::string token;
    std::string outcome;
    while (in >> token) {
        int repeat = 1;
        if (const auto star = token.find('*'); star != std::string::npos) {
            repeat = std::stoi(token.substr(star + 1));
            token.resize(star);
        }
        for (int i = 0; i < repeat; ++i) {
            if (token == "a" || token == "b" || token == "c" || token == "d") {
                detector.pointerOverZone(static_cast<HitZone>(token[0] - 'a'));
                continue;
            }
            const StrokeKind kind = token[0] == 'R' ? StrokeKind::DownRight : StrokeKind::DownLeft;
            const TickResult r = detector.tick(kind, token.size() > 1 && token[1] == '#');
            outcome += r.cutCompleted ? (r.hideCutPicture ? 'x' : 'c') : (r.hideCutPicture ? 'h' : '.');
        }
    }
    return outcome;
}

struct Sequence {
    const char* behaviour;
    const char* script;
    const char* outcome;
};

const Sequence kSequences[] = {
    {"end zone at the first tick cuts at once", "a b R R R", "x.h"},
    {"cut at the tenth tick, then the cut picture lasts two ticks", "a R*9 b R R R", "h........c.h"},
    {"end zone after the tenth tick: the eleventh times out", "a R*10 b R R", "h.........hh"},
    {"reverse stroke: the end zone is ignored until armed", "b a R*11", "h.........h"},
    {"moving inside the start zone does not restart the window", "a R*5 a a R*5 b R", "h.........h"},
    {"after a timeout the start zone arms again", "a R*11 a b R", "h.........hx"},
    {"the opposite start zone cancels the stroke", "a d b R*3", "hhh"},
    {"the other stroke's end zone does not matter", "a c b R", "x"},
    {"cancelled stroke keeps its end: the next arming cuts at its first tick", "a b d R a R", "hx"},
    {"second quick cut has the rest of the window: in time", "a R*3 b R a R*5 b R", "h..c.....c"},
    {"second quick cut has the rest of the window: too late", "a R*3 b R a R*6 b R", "h..c......h"},
    {"blocked ticks change nothing and do not count", "a R*5 R#*3 b R#*2 R", "h.........c"},
    {"a stroke drawn while blocked is pending when the block ends", "R# a b R#*2 R", "...x"},
    {"a stroke's tick judges that stroke only", "d c R L L L", "hx.h"},
    {"a disarmed stroke resets at its own next tick only", "a R R d L R R", "h.h.h"},
    {"the same for the other stroke", "d L L a R L L", "h.h.h"},
};

TEST(StrokeDetector, sequencesOfZonesAndTicks)
{
    for (const Sequence& s : kSequences) {
        StrokeDetector detector;
        EXPECT_EQ(run(detector, s.script), s.outcome) << s.behaviour << ": " << s.script;
    }
}

// At rest a tick changes nothing but the cut pictures, so the screen's ticks
// may sleep; a zone that arms a stroke anew says so, as a cut may follow.
TEST(StrokeDetector, atRestWithNoStrokeArmedAndNoCountAndAnArmingSaysSo)
{
    const struct {
        const char* script;
        bool atRest;
    } cases[] = {
        {"", true},
        {"b c", true},          // end zones arm nothing
        {"a", false},
        {"a R*11", true},       // timed out
        {"a b R", false},       // the cut leaves its count
        {"a b R R", true},      // the next tick finds it disarmed
        {"a R d", false},       // the other stroke is armed
        {"a R d L*11 R", true}, // both back at 0
        {"a R*3 R#*5", false},  // blocked ticks change nothing
    };
    for (const auto& c : cases) {
        StrokeDetector detector;
        run(detector, c.script);
        EXPECT_EQ(detector.atRest(), c.atRest) << c.script;
    }

    StrokeDetector detector;
    EXPECT_FALSE(detector.pointerOverZone(HitZone::LowerRight));
    EXPECT_TRUE(detector.pointerOverZone(HitZone::UpperLeft));
    EXPECT_FALSE(detector.pointerOverZone(HitZone::UpperLeft)) << "already armed";
    EXPECT_TRUE(detector.pointerOverZone(HitZone::UpperRight)) << "the other stroke";
    EXPECT_TRUE(detector.pointerOverZone(HitZone::UpperLeft));
}

TEST(StrokeDetector, armingAndDisarmingTouchOnlyTheArmedFlag)
{
    StrokeDetector detector;
    run(detector, "a R*4 b d");
    const StrokeState& right = detector.state(StrokeKind::DownRight);
    EXPECT_FALSE(right.armed);
    EXPECT_TRUE(right.endReached);
    EXPECT_EQ(right.ticks, 4);

    run(detector, "a");
    EXPECT_TRUE(right.armed);
    EXPECT_TRUE(right.endReached);
    EXPECT_EQ(right.ticks, 4);
}

} // namespace
