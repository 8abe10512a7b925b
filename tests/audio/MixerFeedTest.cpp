// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/CallbackMixer.h"
#include "audio/MixerFeed.h"
#include "audio/WaveRegistry.h"

using namespace darken;
using namespace std::chrono_literals;

namespace {

MixWave constantWave(std::size_t frames, std::int16_t level)
{
    MixWave w;
    w.samples.assign(frames * kMixChannelsPerFrame, level);
    return w;
}

std::vector<std::int16_t> mixed(CallbackMixer& callback, std::size_t frames)
{
    std::vector<std::int16_t> out(frames * kMixChannelsPerFrame, 12345);
    callback.mix(out.data(), frames);
    return out;
}

} // namespace

// The callers read the queues from their mirror, right after a play. It
// must say what the core holds, whether each command was applied at once
// (no device) or is still in the ring, or still waits for room in it.
TEST(MixerFeed, theMirrorIsExactWhetherCommandsAreAppliedAtOnceOrStillOnTheirWay)
{
    for (const bool callbackRunning : {false, true}) {
        SCOPED_TRACE(callbackRunning ? "a callback runs" : "no callback runs");
        CallbackMixer callback;
        MixerFeed feed(callback);
        feed.setChannels(0b11);
        feed.setCallbackRunning(callbackRunning);
        MixWave a = constantWave(100, 1000), b = constantWave(30, 2000), unused = constantWave(10, 1);
        // More plays than the ring holds and than the core's first queue
        // storage: none may be refused for want of room.
        const std::size_t kPlays = CommandRing::kCapacity + 3 * PlayNodeBlock::kNodes;
        for (std::size_t i = 0; i < kPlays; ++i)
            feed.play(static_cast<int>(i % 2), i % 2 ? b : a, 0);
        const std::uint64_t aFrames = 100 * (kPlays / 2), bFrames = 30 * (kPlays / 2);
        EXPECT_EQ(feed.framesQueued(0), aFrames);
        EXPECT_EQ(feed.framesQueued(1), bFrames);
        EXPECT_EQ(feed.longestQueue(), aFrames);
        EXPECT_TRUE(feed.isInUse(a) && feed.isInUse(b));
        EXPECT_FALSE(feed.isInUse(unused));

        mixed(callback, 50);
        EXPECT_EQ(feed.framesQueued(0), aFrames - 50);
        EXPECT_EQ(feed.framesQueued(1), bFrames - 50);

        // As the device does, a buffer at a time; a feed that is called
        // meanwhile hands on what waited for room in the ring.
        std::vector<std::int16_t> out;
        for (std::uint64_t at = 0; at < aFrames; at += 512) {
            feed.flush();
            const auto piece = mixed(callback, std::min<std::uint64_t>(512, aFrames - at));
            out.insert(out.end(), piece.begin(), piece.end());
        }
        // Both channels summed while b lasts, then a alone to its last frame.
        EXPECT_EQ(out[2 * (bFrames - 50) - 1], 3000);
        EXPECT_EQ(out[2 * (aFrames - 50) - 1], 1000) << "some plays of a were lost";
        EXPECT_EQ(out.back(), 0);
        EXPECT_EQ(feed.framesQueued(0), 0u);
        EXPECT_FALSE(feed.isInUse(a) || feed.isInUse(b));

        // An endless play counts as such until it is removed.
        feed.play(0, a, MixerCore::kLoopForever);
        EXPECT_EQ(feed.framesQueued(0), MixerCore::kEndlessFrames);
        feed.remove(a);
        EXPECT_EQ(feed.framesQueued(0), callbackRunning ? MixerCore::kEndlessFrames : 0u) << "before the callback ran";
        mixed(callback, 1);
        EXPECT_EQ(feed.framesQueued(0), 0u);
    }
}

// A play on a channel that is closed before its command is applied, and the
// queues dropped for a stalled or lost device, end as if played.
TEST(MixerFeed, whatTheCallbackDropsOrRefusesLeavesTheMirrorAtOnce)
{
    CallbackMixer callback;
    MixerFeed feed(callback);
    feed.setChannels(0b1);
    feed.setCallbackRunning(true);
    MixWave a = constantWave(1000, 1000);
    feed.play(0, a, 0);
    feed.setChannels(0);
    mixed(callback, 1);
    EXPECT_FALSE(feed.isInUse(a));
    EXPECT_EQ(feed.framesQueued(0), 0u);

    // A callback that comes more than kStalledAfter after the last one
    // drops what was queued; one that comes just in time does not.
    feed.setChannels(0b1);
    std::vector<std::int16_t> out(2 * kMixChannelsPerFrame);
    callback.setLastMix(1s);
    feed.play(0, a, 0);
    callback.render(out.data(), 2, 1s + CallbackMixer::kStalledAfter);
    EXPECT_EQ(feed.framesQueued(0), 998u);
    callback.render(out.data(), 2, 1s + 2 * CallbackMixer::kStalledAfter + 1ns);
    EXPECT_EQ(feed.framesQueued(0), 0u);
    EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
}

namespace {

struct TrackedWave : MixWave {
    explicit TrackedWave(bool& freed) : freed(freed) { samples.assign(1000 * kMixChannelsPerFrame, 7); }
    ~TrackedWave() { freed = true; }
    bool& freed;
};

} // namespace

TEST(WaveRegistry, aReleasedWaveIsFreedOnlyOnceTheCallbackHasAppliedItsRemoval)
{
    CallbackMixer callback;
    MixerFeed feed(callback);
    feed.setChannels(0b1);
    feed.setCallbackRunning(true);
    WaveRegistry<TrackedWave> waves;
    bool freed = false;
    TrackedWave* wave = waves.keep(std::make_unique<TrackedWave>(freed), WaveRegistry<TrackedWave>::Loading::Ready);
    feed.play(0, *wave, 0);
    EXPECT_EQ(mixed(callback, 10)[0], 7) << "playing";

    waves.release(wave, feed.remove(*wave));
    EXPECT_EQ(waves.find(wave), nullptr);
    const auto applied = [&](std::uint64_t removal) { return feed.applied(removal); };
    waves.freeReleased(applied);
    EXPECT_FALSE(freed) << "freed while the callback may still mix it";
    EXPECT_TRUE(feed.isInUse(*wave));

    const auto out = mixed(callback, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    waves.freeReleased(applied);
    EXPECT_TRUE(freed);
}
