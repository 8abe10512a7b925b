// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DiskOutput.h"
#include "FakeMixerClock.h"
#include "SoundEffectsPeer.h"
#include "WaveBytes.h"
#include "audio/MixerCore.h"
#include "sound/GameSound.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace wavebytes;

namespace {

// Stereo 16-bit at the output rate passes the loader unchanged, so the
// file's samples are what the device must get. No frame is zero, so the
// copies can be told from silence.
const Format kOutputFormat{1, 2, 44100, 16};
constexpr std::size_t kCutFrames = 11025;

int cutSample(std::size_t frame, int channel)
{
    return (channel ? -1 : 1) * static_cast<int>(1 + (frame * 37) % 20000);
}

Bytes cutWave()
{
    return pcmWave(kOutputFormat, kCutFrames, cutSample);
}

// The game's sound, set up as the game does it, in a test's game folder.
// It waits for the device and the cut sound as long as a busy machine needs.
struct TestSound : GameSound {
    explicit TestSound(const std::filesystem::path& gameFolder, Device device = Device::Opened)
        : GameSound(GameFolder(gameFolder.string()), device, {}, std::chrono::seconds(10))
    {
        if (device != Device::LeftOff && !openedAtStart())
            ADD_FAILURE() << "the device did not open";
    }
};

} // namespace

TEST(SoundEffects, quickCutsAreHeardAsThatManyCopiesBackToBack)
{
    DiskOutput disk(4);
    writeFile(disk.folder() / "dat" / "1.wav", cutWave());
    {
        TestSound game(disk.folder());
        ASSERT_NE(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut), nullptr) << "the cut sound is loaded at start";
        for (int i = 0; i < 3; ++i)
            game.effects().play(Effect::Cut);
        // The driver writes a buffer after the mixer has handed it over:
        // the file must hold the third copy before the device closes.
        ASSERT_TRUE(waitUntil([&] {
            const auto out = disk.samples();
            const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
            return static_cast<std::size_t>(out.end() - first) >= 3 * kCutFrames * 2;
        })) << "three copies never came out";
    }

    const auto out = disk.samples();
    const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, out.end()) << "nothing was heard";
    const std::size_t start = static_cast<std::size_t>(first - out.begin());
    ASSERT_EQ(start % 2, 0u);
    ASSERT_GE(out.size(), start + 3 * kCutFrames * 2);
    for (std::size_t copy = 0; copy < 3; ++copy)
        for (std::size_t i = 0; i < kCutFrames; ++i) {
            const std::size_t at = start + (copy * kCutFrames + i) * 2;
            ASSERT_EQ(out[at], cutSample(i, 0)) << "copy " << copy << ", frame " << i;
            ASSERT_EQ(out[at + 1], cutSample(i, 1)) << "copy " << copy << ", frame " << i;
        }
    // Nothing after the third copy: the wave loaded at start is never played.
    EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(start + 3 * kCutFrames * 2), out.end(),
                            [](std::int16_t s) { return s == 0; }));
}

TEST(SoundEffects, unplayableCutSoundIsSilentAndRaisesNothing)
{
    struct Case {
        const char* what;
        std::optional<Bytes> file;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"float samples", riff({fmtChunk({3, 1, 44100, 32}), chunk("data", Bytes(4000, 0x3F))})},
        {"ADPCM", riff({fmtChunk({2, 1, 44100, 4}), chunk("data", Bytes(4000, 0x77))})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskOutput disk(1);
        if (c.file)
            writeFile(disk.folder() / "dat" / "1.wav", *c.file);
        {
            TestSound game(disk.folder());
            const WaveHandle kept = SoundEffectsPeer::keptWave(game.effects(), Effect::Cut);
            EXPECT_EQ(kept == nullptr, !c.file) << "a file that is there is kept, playable or not";
            game.effects().play(Effect::Cut);
            game.effects().play(Effect::Cut);
            EXPECT_EQ(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut), kept) << "read again";
            const std::size_t ran = disk.samples().size();
            ASSERT_TRUE(waitUntil([&] { return disk.samples().size() > ran + 4 * 512 * 2; }));
        }
        const auto out = disk.samples();
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    }
}

// A file replaced while the game runs is heard as the new one at the next
// cut; an unchanged one is neither read nor converted again.
TEST(SoundEffects, anUnchangedFileIsLoadedOnceAndAReplacedOneIsHeardAtTheNextCut)
{
    TestFolder folder;
    const auto file = folder.path() / "dat" / "1.wav";
    writeFile(file, pcmWave(kOutputFormat, 500, [](std::size_t, int) { return 100; }));
    TestSound game(folder.path(), GameSound::Device::LeftOff);
    WaveMixer& mixer = game.mixer();
    const WaveHandle first = SoundEffectsPeer::keptWave(game.effects(), Effect::Cut);
    ASSERT_NE(first, nullptr) << "loaded at start";
    for (int i = 0; i < 3; ++i)
        game.effects().play(Effect::Cut);
    EXPECT_EQ(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut), first);
    EXPECT_EQ(SoundEffectsPeer::retiredCount(game.effects()), 0u);

    // Replaced by another file, as an installer or a player does.
    const auto replacement = folder.path() / "new.wav";
    writeFile(replacement, pcmWave(kOutputFormat, 200, [](std::size_t, int) { return 300; }));
    std::filesystem::rename(replacement, file);
    game.effects().play(Effect::Cut);
    const WaveHandle second = SoundEffectsPeer::keptWave(game.effects(), Effect::Cut);
    EXPECT_NE(second, first);
    // The old wave is still queued: kept until it has played.
    EXPECT_EQ(SoundEffectsPeer::retiredCount(game.effects()), 1u);
    ASSERT_TRUE(mixer.waitForLoads(std::chrono::seconds(10)));
    std::vector<std::int16_t> out((3 * 500 + 200) * kMixChannelsPerFrame);
    WaveMixerProbe::pullFrames(mixer, out.data(), 3 * 500 + 200);
    EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{100}), 3 * 500 * 2);
    EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{300}), 200 * 2);

    game.effects().play(Effect::Cut);
    EXPECT_EQ(SoundEffectsPeer::retiredCount(game.effects()), 0u) << "released once it had played";
    EXPECT_EQ(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut), second);
}

// At the end of the game the kept waves go, and so do the replaced ones
// that have ended; one still queued is left to the mixer, which frees it
// when it goes.
TEST(SoundEffects, goingAwayReleasesTheKeptWavesAndLeavesAQueuedOneToTheMixer)
{
    TestFolder folder;
    writeFile(folder.path() / "dat" / "1.wav", pcmWave(kOutputFormat, 500, cutSample));
    WaveMixer mixer;
    WaveHandle first = nullptr, second = nullptr;
    {
        SoundEffects effects(mixer, GameFolder(folder.path().string()));
        EXPECT_EQ(WaveMixerProbe::channels(mixer), 0b11) << "channels 0 and 1, as the game has always opened";
        effects.play(Effect::Cut);
        first = SoundEffectsPeer::keptWave(effects, Effect::Cut);
        // Rewritten once read: a file rewritten while it is read may fail
        // to load, which is for the next cut to find out.
        ASSERT_TRUE(mixer.waitForLoads(std::chrono::seconds(10)));
        writeFile(folder.path() / "dat" / "1.wav", pcmWave(kOutputFormat, 501, cutSample));
        effects.play(Effect::Cut);
        second = SoundEffectsPeer::keptWave(effects, Effect::Cut);
        ASSERT_TRUE(first && second && first != second);
    }
    // A wave the mixer no longer holds is refused.
    EXPECT_THROW(mixer.releaseWave(second), WaveMixError);
    EXPECT_TRUE(mixer.isWaveInUse(first)) << "nothing drains the queue without a device";
    mixer.releaseWave(first);
}

TEST(SoundEffects, effectFollowsWhateverIsQueuedBeforeIt)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "dat" / "1.wav", pcmWave(kOutputFormat, 300, [](std::size_t, int) { return 100; }));
    writeFile(disk.folder() / "dat" / "2.wav", pcmWave(kOutputFormat, 200, [](std::size_t, int) { return 200; }));
    {
        // Queued before the device runs, so the order cannot depend on timing.
        TestSound game(disk.folder(), GameSound::Device::LeftOff);
        game.effects().play(Effect::Cut);
        game.effects().play(Effect::Cut);
        game.effects().play(Effect::Thunder);
        ASSERT_TRUE(game.mixer().waitForLoads(std::chrono::seconds(10)));
        game.mixer().setActivated(true);
        ASSERT_TRUE(waitUntil([&] { return !game.mixer().isWaveInUse(SoundEffectsPeer::keptWave(game.effects(), Effect::Thunder)); }));
    }
    auto out = disk.samples();
    out.erase(std::remove(out.begin(), out.end(), 0), out.end());
    std::vector<std::int16_t> want(600 * 2, 100);
    want.resize(want.size() + 200 * 2, 200);
    EXPECT_EQ(out, want);
}

namespace {

// The mixer without a device, its output pulled by the test: the clock is
// the frames pulled, 441 to 10 ms.
struct PulledSound : TestSound {
    explicit PulledSound(const std::filesystem::path& gameFolder) : TestSound(gameFolder, Device::LeftOff) {}

    // Loads end first: with no device, no sound is late.
    void pull(std::size_t frames)
    {
        ASSERT_TRUE(mixer().waitForLoads(std::chrono::seconds(10)));
        const std::size_t at = out.size();
        out.resize(at + frames * kMixChannelsPerFrame);
        WaveMixerProbe::pullFrames(mixer(), out.data() + at, frames);
    }

    std::vector<std::int16_t> out;
};

// A third of a second of a constant level, so each sound shows as its own
// run of samples.
constexpr std::size_t kThirdOfASecond = 14700;

std::vector<std::int16_t> runsOf(std::initializer_list<std::pair<std::size_t, std::int16_t>> runs)
{
    std::vector<std::int16_t> out;
    for (const auto& [frames, level] : runs)
        out.resize(out.size() + frames * kMixChannelsPerFrame, level);
    return out;
}

} // namespace

TEST(SoundEffects, quickCutsAreHeardOnlyAsFarAsTheirSoundsStartWithinASecond)
{
    TestFolder game;
    writeFile(game.path() / "dat" / "1.wav", pcmWave(kOutputFormat, kThirdOfASecond, [](std::size_t, int) { return 100; }));
    writeFile(game.path() / "dat" / "2.wav", pcmWave(kOutputFormat, 5000, [](std::size_t, int) { return 200; }));
    PulledSound s(game.path());

    // Ten cuts 10 ms apart. The fourth still starts within a second of its
    // cut (at 1,000 ms, cut at 30 ms); the fifth would wait 1,293 ms.
    for (int i = 0; i < 10; ++i) {
        const std::uint64_t before = s.mixer().framesQueued(SoundEffects::kChannel);
        s.effects().play(Effect::Cut);
        EXPECT_EQ(s.mixer().framesQueued(SoundEffects::kChannel) == before, i >= 4) << "cut " << i;
        s.pull(441);
    }
    // The thunder waits behind the queued cut sounds instead.
    s.effects().play(Effect::Thunder);
    s.pull(4 * kThirdOfASecond + 5000 - 10 * 441 + 100);
    EXPECT_EQ(s.out, runsOf({{4 * kThirdOfASecond, 100}, {5000, 200}, {100, 0}}));

    // Once the queue has drained a cut sounds at once.
    s.out.clear();
    s.effects().play(Effect::Cut);
    s.pull(kThirdOfASecond + 10);
    EXPECT_EQ(s.out, runsOf({{kThirdOfASecond, 100}, {10, 0}}));
}

// The bound is exact: a second of sound ahead still lets the cut be heard,
// a frame more does not.
TEST(SoundEffects, aCutSoundWaitsAtMostOneSecond)
{
    TestFolder game;
    writeFile(game.path() / "dat" / "1.wav", pcmWave(kOutputFormat, kThirdOfASecond, [](std::size_t, int) { return 100; }));
    PulledSound s(game.path());
    // At once, with nothing pulled: waits of 0, 1/3, 2/3 and 1 s are heard.
    for (int i = 0; i < 5; ++i)
        s.effects().play(Effect::Cut);
    EXPECT_EQ(s.mixer().framesQueued(SoundEffects::kChannel), 4 * kThirdOfASecond);
    // A second and one frame ahead, then exactly a second.
    s.pull(kThirdOfASecond - 1);
    s.effects().play(Effect::Cut);
    EXPECT_EQ(s.mixer().framesQueued(SoundEffects::kChannel), SoundEffects::kCutSoundMaxWaitFrames + 1);
    s.pull(1);
    s.effects().play(Effect::Cut);
    EXPECT_EQ(s.mixer().framesQueued(SoundEffects::kChannel), SoundEffects::kCutSoundMaxWaitFrames + kThirdOfASecond);
}

// Regression: cut sounds piled up for a lost device kept every later cut
// silent, so none reached the mixer to find the device again.
TEST(SoundEffects, cutsWhileTheDeviceWillNotOpenPileNothingUpAndTheFirstAfterItIsHeard)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "dat" / "1.wav", cutWave());
    {
        ScopedEnv away("SDL_DISKAUDIOFILE", "/nonexistent-folder/out.raw");
        TestSound game(disk.folder(), GameSound::Device::LeftOff);
        game.mixer().setActivated(true);
        EXPECT_THROW(game.mixer().waitForDevice(std::chrono::seconds(10)), WaveMixError);
        for (int i = 0; i < 20; ++i)
            game.effects().play(Effect::Cut); // more than a second of sound
        EXPECT_EQ(game.mixer().framesQueued(SoundEffects::kChannel), 0u);
        ASSERT_TRUE(waitUntil([&] { return !game.mixer().isWaveInUse(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut)); }));
        setEnvironment("SDL_DISKAUDIOFILE", (disk.folder() / "out.raw").string());
        ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(game.mixer()); }));
        game.effects().play(Effect::Cut);
        ASSERT_TRUE(waitUntil([&] { return !game.mixer().isWaveInUse(SoundEffectsPeer::keptWave(game.effects(), Effect::Cut)); }));
    }
    const auto out = disk.samples();
    const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, out.end()) << "the cut after the device came back was not heard";
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }),
              static_cast<std::ptrdiff_t>(kCutFrames * 2))
        << "heard once, whole, and nothing of the cuts before";
}

// The screens tell the effects what may come, so that a resting device
// opens before a sound is asked for.
TEST(SoundEffects, wordOfAnEffectOpensADeviceAtRestAndACutAfterARestIsHeardWhole)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "dat" / "1.wav", cutWave());
    writeFile(disk.folder() / "dat" / "2.wav", cutWave());
    {
        WaveMixer mixer;
        // The device rests only when the test moves this clock.
        FakeMixerClock clock(mixer);
        const auto rest = std::chrono::milliseconds(50);
        mixer.setRestTime(rest);
        mixer.setActivated(true);
        ASSERT_TRUE(mixer.waitForDevice(std::chrono::seconds(10)));
        SoundEffects effects(mixer, GameFolder(disk.folder().string()));
        ASSERT_TRUE(mixer.waitForLoads(std::chrono::seconds(10)));
        EXPECT_EQ(SoundEffectsPeer::keptWave(effects, Effect::Thunder), nullptr) << "only the cut sound is loaded at start";
        for (Effect effect : {Effect::Cut, Effect::Thunder}) {
            clock.advance(rest);
            ASSERT_TRUE(waitUntil([&] { return !WaveMixerProbe::isOutputRunning(mixer); }));
            effects.expect(effect);
            ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(mixer); }));
        }
        EXPECT_NE(SoundEffectsPeer::keptWave(effects, Effect::Thunder), nullptr) << "told the thunder may come, it starts its load";
        clock.advance(rest);
        ASSERT_TRUE(waitUntil([&] { return !WaveMixerProbe::isOutputRunning(mixer); }));
        // As a stroke does: first that a cut may come, then the cut.
        effects.expect(Effect::Cut);
        ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(mixer); }));
        effects.play(Effect::Cut);
        ASSERT_TRUE(waitUntil([&] { return !mixer.isWaveInUse(SoundEffectsPeer::keptWave(effects, Effect::Cut)); }));
    }
    // The last open wrote the file anew, from the cut on.
    const auto out = disk.samples();
    const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_GE(out.end() - first, static_cast<std::ptrdiff_t>(kCutFrames * 2));
    for (std::size_t i = 0; i < kCutFrames; ++i)
        ASSERT_EQ(first[static_cast<std::ptrdiff_t>(2 * i)], cutSample(i, 0)) << i;
}
