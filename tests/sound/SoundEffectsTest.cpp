#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DiskOutput.h"
#include "WaveBytes.h"
#include "platform/MixerCore.h"
#include "sound/SoundEffects.h"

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

// The game's arrangement: the mixer with channels 0 and 1 open and the
// sound routines on it, reading from the game folder.
struct GameSound {
    explicit GameSound(const std::filesystem::path& gameFolder, bool activated = true)
    {
        mixer = std::make_unique<WaveMixer>();
        mixer->SetActivated(activated);
        mixer->SetChannels(kOpenChannels);
        sound = std::make_unique<SoundEffects>(*mixer, GameFolder(gameFolder.string()));
    }
    // Destroyed as the game destroys them: the routines first, then the mixer.
    ~GameSound()
    {
        sound.reset();
        mixer.reset();
    }

    std::unique_ptr<WaveMixer> mixer;
    std::unique_ptr<SoundEffects> sound;
};

} // namespace

TEST(SoundEffects, quickCutsAreHeardAsThatManyCopiesBackToBack)
{
    DiskOutput disk(4);
    writeFile(disk.folder() / "dat" / "1.wav", cutWave());
    {
        GameSound game(disk.folder());
        game.sound->PreloadSound();
        ASSERT_NE(game.sound->lastWave(), nullptr);
        for (int i = 0; i < 3; ++i)
            game.sound->PlayEffect("1.wav");
        ASSERT_TRUE(waitUntil([&] { return !game.mixer->IsWaveInUse(game.sound->lastWave()); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.sound->ReleaseSound();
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
    // Nothing after the third copy: the preloaded wave is never played.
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
            GameSound game(disk.folder());
            game.sound->PreloadSound();
            game.sound->PlayEffect("1.wav");
            game.sound->PlayEffect("1.wav");
            EXPECT_EQ(game.sound->lastWave(), nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            game.sound->ReleaseSound();
        }
        const auto out = disk.samples();
        EXPECT_FALSE(out.empty()) << "the device never ran";
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    }
}

TEST(SoundEffects, replacedWavesAreReleasedOnlyOnceNothingOfThemPlays)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "dat" / "1.wav", pcmWave(kOutputFormat, 500, cutSample));
    GameSound game(disk.folder(), /*activated=*/false);
    game.sound->PreloadSound();
    const WaveHandle preloaded = game.sound->lastWave();
    for (int i = 0; i < 3; ++i)
        game.sound->PlayEffect("1.wav");
    const WaveHandle third = game.sound->lastWave();
    // With no device nothing drains: the first two cuts' waves are still
    // queued and kept; the preloaded one, never played, is already gone.
    EXPECT_EQ(game.sound->retiredCount(), 2u);
    EXPECT_NE(third, preloaded);
    EXPECT_TRUE(game.mixer->IsWaveInUse(third));

    game.mixer->SetActivated(true);
    ASSERT_TRUE(waitUntil([&] { return !game.mixer->IsWaveInUse(third); }));
    game.sound->PlayEffect("1.wav");
    // All three have ended: the two retired ones are released, the third
    // waits for the next look.
    EXPECT_EQ(game.sound->retiredCount(), 1u);

    ASSERT_TRUE(waitUntil([&] { return !game.mixer->IsWaveInUse(game.sound->lastWave()); }));
    game.sound->ReleaseSound();
    EXPECT_EQ(game.sound->retiredCount(), 0u);
    EXPECT_EQ(game.sound->lastWave(), nullptr);
    // Nothing left to release: another try fails silently.
    game.sound->ReleaseSound();
}

TEST(SoundEffects, effectFollowsWhateverIsQueuedBeforeIt)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "dat" / "1.wav", pcmWave(kOutputFormat, 300, [](std::size_t, int) { return 100; }));
    writeFile(disk.folder() / "dat" / "2.wav", pcmWave(kOutputFormat, 200, [](std::size_t, int) { return 200; }));
    {
        // Queued before the device runs, so the order cannot depend on timing.
        GameSound game(disk.folder(), /*activated=*/false);
        game.sound->PlayEffect("1.wav");
        game.sound->PlayEffect("1.wav");
        game.sound->PlayEffect("2.wav");
        game.mixer->SetActivated(true);
        ASSERT_TRUE(waitUntil([&] { return !game.mixer->IsWaveInUse(game.sound->lastWave()); }));
    }
    auto out = disk.samples();
    out.erase(std::remove(out.begin(), out.end(), 0), out.end());
    std::vector<std::int16_t> want(600 * 2, 100);
    want.resize(want.size() + 200 * 2, 200);
    EXPECT_EQ(out, want);
}
