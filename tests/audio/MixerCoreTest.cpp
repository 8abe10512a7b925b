// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/MixerCore.h"

using namespace darken;

namespace {

// A wave whose frame i is (base + i, -(base + i)), so every frame says which
// wave and which position it came from, and left and right cannot swap.
MixWave makeWave(std::size_t frames, int base)
{
    MixWave w;
    for (std::size_t i = 0; i < frames; ++i) {
        w.samples.push_back(static_cast<std::int16_t>(base + static_cast<int>(i)));
        w.samples.push_back(static_cast<std::int16_t>(-(base + static_cast<int>(i))));
    }
    return w;
}

MixWave constantWave(std::size_t frames, std::int16_t value)
{
    MixWave w;
    w.samples.assign(frames * kMixChannelsPerFrame, value);
    return w;
}

// The frames a sequence of waves should produce, followed by silence.
std::vector<std::int16_t> expected(std::initializer_list<const MixWave*> waves, std::size_t silence = 0)
{
    std::vector<std::int16_t> out;
    for (const MixWave* w : waves)
        out.insert(out.end(), w->samples.begin(), w->samples.end());
    out.resize(out.size() + silence * kMixChannelsPerFrame, 0);
    return out;
}

void append(std::vector<std::int16_t>& out, const MixWave& w, int times = 1)
{
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), w.samples.begin(), w.samples.end());
}

void appendSilence(std::vector<std::int16_t>& out, std::size_t frames)
{
    out.resize(out.size() + frames * kMixChannelsPerFrame, 0);
}

class MixerCoreTest : public ::testing::Test {
protected:
    MixerCoreTest() { core.setOpenChannels(0b11); }

    // Pulls frames in pieces of `piece` so that wave boundaries fall inside
    // a pull as well as on its edges.
    std::vector<std::int16_t> pull(std::size_t frames, std::size_t piece = 100)
    {
        std::vector<std::int16_t> out(frames * kMixChannelsPerFrame, 12345);
        for (std::size_t at = 0; at < frames; at += piece)
            core.mix(out.data() + at * kMixChannelsPerFrame, std::min(piece, frames - at));
        return out;
    }

    MixerCore core;
};

} // namespace

TEST_F(MixerCoreTest, wavesQueuedTogetherPlayBackToBackWithoutGapOrOverlap)
{
    MixWave a = makeWave(300, 1000), b = makeWave(170, 5000);
    ASSERT_TRUE(core.play(0, a, 0));
    ASSERT_TRUE(core.play(0, b, 0));
    EXPECT_EQ(pull(600, 128), expected({&a, &b}, 130));
    EXPECT_EQ(core.framesQueued(0), 0u);
    EXPECT_EQ(a.instances + b.instances, 0u);
}

TEST_F(MixerCoreTest, idleChannelStartsWithTheNextFrameAndBusyChannelMakesTheWaveWait)
{
    MixWave a = makeWave(250, 1000), b = makeWave(90, 5000);
    EXPECT_EQ(pull(77), expected({}, 77));
    core.play(0, a, 0);
    const auto head = pull(100);
    core.play(0, b, 0); // queued while a is playing
    auto out = head;
    const auto rest = pull(300, 64);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(out, expected({&a, &b}, 60));
}

TEST_F(MixerCoreTest, openChannelsSumAndClampOnce)
{
    core.setOpenChannels(0b111);
    struct Case {
        std::int16_t first, second, third, sum;
    };
    const Case cases[] = {
        {100, -30, 0, 70},
        {20000, 20000, 0, 32767},
        {-20000, -20000, 0, -32768},
        // Clamping only the total keeps a loud pair that cancels exact.
        {30000, 30000, -30000, 30000},
        {-30000, -30000, 30000, -30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        MixWave a = constantWave(10, c.first), b = constantWave(10, c.second),
                d = constantWave(10, c.third);
        core.play(0, a, 0);
        core.play(1, b, 0);
        core.play(2, d, 0);
        std::vector<std::int16_t> want;
        append(want, constantWave(10, c.sum));
        appendSilence(want, 2);
        EXPECT_EQ(pull(12), want);
    }
}

TEST_F(MixerCoreTest, closedChannelsRefuseWavesAndClosingDropsTheQueue)
{
    MixWave a = makeWave(100, 1000), b = makeWave(100, 2000);
    EXPECT_FALSE(core.play(2, a, 0));
    EXPECT_FALSE(core.play(-1, a, 0));
    EXPECT_FALSE(core.play(MixerCore::kChannels, a, 0));
    EXPECT_EQ(a.instances, 0u);

    core.play(1, a, 0);
    core.play(1, b, 0);
    pull(10);
    core.setOpenChannels(0b01);
    EXPECT_EQ(pull(200), expected({}, 200));
    EXPECT_EQ(a.instances + b.instances, 0u);

    // Reopened, the channel starts empty.
    core.setOpenChannels(0b11);
    EXPECT_EQ(pull(50), expected({}, 50));
}

TEST_F(MixerCoreTest, loopCountPlaysTheWaveOneTimeMoreThanItSays)
{
    MixWave a = makeWave(70, 1000), b = makeWave(30, 9000);
    for (std::uint16_t loops : {0, 1, 3}) {
        SCOPED_TRACE(loops);
        core.play(0, a, loops);
        core.play(0, b, 0);
        std::vector<std::int16_t> want;
        append(want, a, loops + 1);
        append(want, b);
        appendSilence(want, 20);
        EXPECT_EQ(pull(want.size() / kMixChannelsPerFrame, 33), want);
    }
}

TEST_F(MixerCoreTest, endlessLoopPlaysUntilReleased)
{
    MixWave a = makeWave(50, 1000), b = makeWave(40, 3000);
    core.play(0, a, MixerCore::kLoopForever);
    core.play(0, b, 0);
    std::vector<std::int16_t> want;
    append(want, a, 2000);
    EXPECT_EQ(pull(50 * 2000, 512), want);
    EXPECT_EQ(a.instances, 1u);

    // Released at a wave boundary, the queue goes on with what came after.
    core.remove(a);
    EXPECT_EQ(pull(60), expected({&b}, 20));
}

TEST_F(MixerCoreTest, removeDropsPlayingAndQueuedInstancesOnEveryChannel)
{
    MixWave a = makeWave(100, 1000), b = makeWave(80, 5000), c = makeWave(60, 8000);
    core.play(0, a, 0);
    core.play(0, b, 0);
    core.play(0, a, 0);
    core.play(0, c, 0);
    core.play(0, a, 0);
    core.play(1, a, 2);
    const auto head = pull(40);
    core.remove(a);
    EXPECT_EQ(a.instances, 0u);
    // Queued after the removal, d must follow c, the new end of the queue.
    MixWave d = makeWave(10, 7000);
    core.play(0, d, 0);

    // Channel 0 goes straight on with b, c and d; channel 1 falls silent.
    MixWave bothChannels = a;
    bothChannels.samples.resize(40 * kMixChannelsPerFrame);
    for (auto& sample : bothChannels.samples)
        sample = static_cast<std::int16_t>(sample * 2);
    EXPECT_EQ(head, expected({&bothChannels}));
    EXPECT_EQ(pull(170), expected({&b, &c, &d}, 20));
}

TEST_F(MixerCoreTest, queueStorageIsReusedAndGrowsOnlyWhenHandedMore)
{
    MixWave a = makeWave(1, 1000);
    // Played one at a time, a handful of entries serve any number of waves.
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(core.play(0, a, 0)) << i;
        pull(1);
    }

    std::size_t queued = 0;
    while (core.hasSpareNode()) {
        ASSERT_TRUE(core.play(0, a, 0));
        ++queued;
    }
    EXPECT_EQ(queued, PlayNodeBlock::kNodes);
    EXPECT_FALSE(core.play(0, a, 0));
    EXPECT_EQ(a.instances, queued);

    core.addNodes(std::make_unique<PlayNodeBlock>());
    EXPECT_TRUE(core.play(0, a, 0));
    std::vector<std::int16_t> want;
    append(want, a, static_cast<int>(queued) + 1);
    appendSilence(want, 1);
    EXPECT_EQ(pull(queued + 2, 7), want);
}

// The count tells how long a wave queued now would wait; the output is what
// it has to agree with.
TEST_F(MixerCoreTest, framesQueuedIsWhatIsLeftToMixOnTheChannel)
{
    MixWave a = makeWave(300, 1000), b = makeWave(70, 5000), c = makeWave(40, 8000);
    EXPECT_EQ(core.framesQueued(0), 0u);
    core.play(0, a, 0);
    core.play(0, b, 2); // three times
    core.play(1, c, 0);
    EXPECT_EQ(core.framesQueued(0), 300u + 3 * 70);
    EXPECT_EQ(core.framesQueued(1), 40u);

    pull(330, 64); // into b's first play
    EXPECT_EQ(core.framesQueued(0), 3u * 70 - 30);
    EXPECT_EQ(core.framesQueued(1), 0u);

    // A wave queued now starts right after what the count says.
    core.play(0, c, 0);
    const std::size_t ahead = core.framesQueued(0) - 40;
    const auto out = pull(ahead + 40);
    EXPECT_EQ(std::vector<std::int16_t>(out.end() - 40 * kMixChannelsPerFrame, out.end()), c.samples);
    EXPECT_EQ(core.framesQueued(0), 0u);

    // Removing a partly played wave or closing the channel takes off exactly what was left.
    core.play(0, a, 1);
    core.play(0, b, 0);
    pull(100);
    core.remove(a);
    EXPECT_EQ(core.framesQueued(0), 70u);
    core.play(0, a, MixerCore::kLoopForever);
    EXPECT_EQ(core.framesQueued(0), MixerCore::kEndlessFrames);
    core.remove(a);
    EXPECT_EQ(core.framesQueued(0), 70u);
    core.setOpenChannels(0b10);
    EXPECT_EQ(core.framesQueued(0), 0u);
    EXPECT_EQ(core.framesQueued(-1), 0u);
    EXPECT_EQ(core.framesQueued(MixerCore::kChannels), 0u);
}
