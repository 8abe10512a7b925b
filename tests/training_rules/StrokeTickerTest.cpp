// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "FakeTicks.h"
#include "training_rules/StrokeTicker.h"

using namespace darken;

using namespace std::chrono_literals;

namespace {

// A ticker made at the source's start, which wants every tick while
// `keepAwake` holds.
struct Ticking {
    // Declared before the ticker, which is built on it: members are made in this order and
    // destroyed in reverse, so the source outlives the ticker.
    FakeTicks source;
    int ticks = 0;
    bool keepAwake = true;
    // The callback reaches the members through this object, and decides at each tick whether
    // another is wanted.
    StrokeTicker ticker{source, [this] {
                            ++ticks;
                            ticker.setAwake(keepAwake);
                        }};

    TickSource::Time at(TickSource::Time sinceStart) const { return source.start() + sinceStart; }
    // The time of the latest request; there must have been one, so wake the ticker first.
    TickSource::Time due() const { return source.requests().back().at; }
};

TEST(StrokeTicker, wakesAtTheNextPointOfTheGridFromItsCreation)
{
    const struct {
        TickSource::Time wokenAt;
        TickSource::Time firstTick;
    } cases[] = {
        {0ms, 10ms},
        {3700us, 10ms},
        {10ms, 20ms}, // on a point: its tick has passed
        {1234500us, 1240ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wokenAt.count());
        Ticking t;
        t.source.advanceTo(t.at(c.wokenAt));
        ASSERT_EQ(t.ticks, 0) << "made asleep";
        t.ticker.setAwake(true);
        // The grid counts from the ticker's creation, not from its waking: woken at 1234.5 ms, it
        // ticks at 1240 ms and not at 1244.5 ms.
        EXPECT_EQ(t.due(), t.at(c.firstTick));
        t.source.advanceTo(t.at(c.firstTick + 25ms));
        // 25 ms take in the first tick and those 10 and 20 ms after it; the next is due at 30.
        EXPECT_EQ(t.ticks, 3);
        EXPECT_EQ(t.due(), t.at(c.firstTick + 30ms));
    }
}

TEST(StrokeTicker, aTickOffItsTimeLeavesTheGridWhereItWas)
{
    const struct {
        const char* what;
        TickSource::Time cameAt; // against the point it was due at, 10 ms
        TickSource::Time next;
    } cases[] = {
        {"a little early: it counts as the tick due there", 9700us, 20ms},
        {"late: the next comes on time", 14ms, 20ms},
        {"later than the next point: that one is skipped", 23ms, 30ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ticking t;
        t.ticker.setAwake(true);
        // Moving the clock and firing by hand lets the tick come at another time than the one
        // asked for.
        t.source.setNow(t.at(c.cameAt));
        t.source.fire();
        // A tick at 9.7 ms must not ask for 10 ms again, or that point would tick twice.
        EXPECT_EQ(t.due(), t.at(c.next));
    }
}

TEST(StrokeTicker, asleepNoTickComesAndWokenAgainTheOneDueComes)
{
    Ticking t;
    t.ticker.setAwake(true);
    t.source.advanceTo(t.at(4ms));
    t.ticker.setAwake(false);
    EXPECT_FALSE(t.source.tickPending());
    t.source.advanceTo(t.at(6ms));
    t.ticker.setAwake(true);
    EXPECT_EQ(t.due(), t.at(10ms)) << "not one point later";

    // The tick at 10 ms puts the ticker to sleep from inside its own callback, so no other follows
    // up to 500 ms.
    t.keepAwake = false;
    t.source.advanceTo(t.at(500ms));
    EXPECT_EQ(t.ticks, 1);
    EXPECT_FALSE(t.ticker.isAwake());
}

TEST(StrokeTicker, aTickerThatIsGoneIsNotCalled)
{
    FakeTicks source;
    int ticks = 0;
    auto ticker = std::make_unique<StrokeTicker>(source, [&] { ++ticks; });
    ticker->setAwake(true);
    // Destroyed while a tick is still pending: the request must go with it, as the callback no
    // longer exists.
    ticker.reset();
    EXPECT_FALSE(source.tickPending());
    source.fire();
    EXPECT_EQ(ticks, 0);
}

} // namespace
