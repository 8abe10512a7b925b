// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <cmath>
#include <mutex>
#include <utility>

#include "DiskOutput.h"
#include "FakeMixerClock.h"
#include "WaveBytes.h"
#include "audio/device/LoadedWave.h"
#include "audio/MixerCore.h"
#include "audio/WaitingPlays.h"
#include "audio/device/WaveMixer.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace wavebytes;

namespace {

template <typename F>
std::string errorOf(F&& f)
{
    try {
        f();
    } catch (const WaveMixError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Runs with the test environment's dummy driver: a device that discards.
class WaveMixLoad : public ::testing::Test {
protected:
    WaveHandle load(const Bytes& file)
    {
        writeFile(dir.path() / "t.wav", file);
        return WaveMixerProbe::loadWaveFile(mixer, (dir.path() / "t.wav").string());
    }

    TestFolder dir;
    WaveMixer mixer;
};

} // namespace

TEST_F(WaveMixLoad, convertsEveryPcmFormToStereo44100WithExactLengths)
{
    // Left and right carry different constant levels, so a lost or swapped
    // channel and a misread sample width all show.
    const int kLeft16 = 8000, kRight16 = -12000;
    const int kLeft8 = 128 + 40, kRight8 = 128 - 60; // 40 << 8 and -60 << 8
    const std::size_t kFrames = 1001;
    for (std::uint16_t bits : {8, 16})
        for (std::uint16_t channels : {1, 2})
            for (std::uint32_t rate : {11025u, 22050u, 44100u, 48000u}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << channels << " ch, " << rate << " Hz");
                const Format f{1, channels, rate, bits};
                const int left = bits == 8 ? kLeft8 : kLeft16, right = bits == 8 ? kRight8 : kRight16;
                const int outLeft = bits == 8 ? 40 << 8 : kLeft16;
                const int outRight = channels == 1 ? outLeft : bits == 8 ? -60 << 8 : kRight16;
                const WaveHandle w = load(pcmWave(f, kFrames, [&](std::size_t, int c) { return c ? right : left; }));

                ASSERT_EQ(w->frames(), kFrames * kMixRate / rate);
                if (rate == kMixRate) {
                    // The conversion runs through floating point: samples may
                    // round by less than one step of their own width.
                    const int step = bits == 8 ? 256 : 2;
                    for (std::size_t i = 0; i < w->frames(); ++i) {
                        ASSERT_LT(std::abs(w->samples[2 * i] - outLeft), step) << i;
                        ASSERT_LT(std::abs(w->samples[2 * i + 1] - outRight), step) << i;
                    }
                } else {
                    // The resampler may ring at the edges; the middle holds the level.
                    const std::size_t mid = w->frames() / 2;
                    EXPECT_NEAR(w->samples[2 * mid], outLeft, std::abs(outLeft) / 50);
                    EXPECT_NEAR(w->samples[2 * mid + 1], outRight, std::abs(outRight) / 50);
                }
                mixer.releaseWave(w);
            }
}

// Every shape of integer PCM that players' files come in, and the damage at
// the end of a file that common media players read past. Each accepted row
// plays as the frames it holds; the others are refused.
TEST_F(WaveMixLoad, everyIntegerPcmShapeConvertsToTheFramesItHolds)
{
    // Levels that 8 bits hold exactly; wider samples carry low bits that the
    // conversion to 16 bits must drop, not misplace, and bits below the
    // valid ones set, which must not count.
    const int kLeft = 32 * 256, kRight = -48 * 256;
    const auto scaled = [](const Format& f, int level) -> std::int64_t {
        const int room = f.sampleBytes() * 8;
        if (room == 8)
            return 128 + level / 256;
        const int invalid = room - f.validBits.value_or(f.bits);
        const std::int64_t low = invalid > 0 ? (1 << invalid) - 1 : room == 24 ? 0x5A : room == 32 ? 0x1234 : 0;
        return std::int64_t{level} * (1 << (room - 16)) + low;
    };
    // Stereo carries two levels, so that a swap shows; with more channels
    // every one carries the same level, which SDL's down-mix keeps.
    const auto frames = [&](const Format& f, std::size_t n) {
        return samples(f, n, [&](std::size_t, int c) { return scaled(f, f.channels == 2 && c == 1 ? kRight : kLeft); });
    };
    const auto wave = [&](const Format& f, std::size_t n) { return riff({fmtChunk(f), chunk("data", frames(f, n))}); };
    const auto withRiffSize = [](Bytes b, std::uint32_t size) {
        for (int i = 0; i < 4; ++i)
            b[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
        return b;
    };
    const auto append = [](Bytes b, const Bytes& more) {
        b.insert(b.end(), more.begin(), more.end());
        return b;
    };

    const Format mono8{1, 1, 44100, 8}, stereo16{1, 2, 44100, 16}, stereo24{1, 2, 44100, 24};
    const Format stereo32{1, 2, 44100, 32}, three16{1, 3, 44100, 16};
    const Format extensible24{kExtensible, 2, 44100, 24}, extensibleSix24{kExtensible, 6, 44100, 24};
    const Format plain12{1, 2, 44100, 12}, plain20{1, 1, 44100, 20};
    const Format valid12{kExtensible, 2, 44100, 16, 1, 12}, valid20{kExtensible, 1, 44100, 32, 1, 20};
    const Bytes fmt16 = fmtChunk(stereo16), data16 = chunk("data", frames(stereo16, 4));
    const Bytes unpaddedList = chunk("LIST", Bytes(3, 'x'), false);
    struct Case {
        const char* what;
        Bytes file;
        std::size_t frames; // 0: refused
        bool stereo = false;
    };
    const Case cases[] = {
        {"8-bit unsigned mono", wave(mono8, 5), 5},
        {"16-bit stereo", wave(stereo16, 4), 4, true},
        {"24-bit stereo", wave(stereo24, 4), 4, true},
        {"32-bit stereo", wave(stereo32, 4), 4, true},
        {"extensible PCM, 24-bit stereo", wave(extensible24, 4), 4, true},
        {"3 channels", wave(three16, 4), 4},
        {"6 channels, extensible PCM, 24-bit", wave(extensibleSix24, 4), 4},
        {"12 bits in a plain header", wave(plain12, 4), 4, true},
        {"20 bits in a plain header", wave(plain20, 4), 4},
        {"12 valid bits in extensible 16-bit samples", wave(valid12, 4), 4, true},
        {"20 valid bits in extensible 32-bit samples", wave(valid20, 4), 4},

        {"a RIFF size past the end of the file", withRiffSize(riff({fmt16, data16}), 1000), 4, true},
        {"an odd last chunk without its padding byte",
         [&] {
             // The RIFF size counts the byte that is missing.
             Bytes b = riff({fmtChunk(mono8), chunk("data", frames(mono8, 5), false)});
             return withRiffSize(b, static_cast<std::uint32_t>(b.size() - 8 + 1));
         }(), 5},
        {"an odd last chunk without its padding byte, the RIFF size exact", riff({fmt16, data16, unpaddedList}), 4, true},
        {"an odd last chunk with its padding byte outside the RIFF size",
         append(riff({fmt16, data16, unpaddedList}), {0}), 4, true},
        {"a broken chunk after fmt and data",
         riff({fmt16, data16, Bytes{'L', 'I', 'S', 'T', 0xFF, 0xFF, 0, 0, 'x', 'y'}}), 4, true},
        {"a chunk header cut short after fmt and data", riff({fmt16, data16, Bytes{'L', 'I', 'S'}}), 4, true},
        {"a data chunk running past the end of the file",
         [&] {
             Bytes b = wave(stereo16, 10);
             b.resize(b.size() - 3 * stereo16.channels * 2);
             return b;
         }(), 7, true},
        {"a data chunk ending in a partial frame",
         riff({fmt16, chunk("data", append(frames(stereo16, 4), {1, 2, 3}))}), 4, true},

        {"32-bit float", riff({fmtChunk({3, 2, 44100, 32}), chunk("data", Bytes(32))}), 0},
        {"extensible float", riff({fmtChunk({kExtensible, 2, 44100, 32, 3}), chunk("data", Bytes(32))}), 0},
        {"compressed (IMA ADPCM)", riff({fmtChunk({0x11, 1, 44100, 4}), chunk("data", Bytes(32))}), 0},
        {"no data chunk", riff({fmt16}), 0},
        {"an empty data chunk", riff({fmt16, chunk("data", {})}), 0},
        {"less than one whole frame", riff({fmtChunk(stereo24), chunk("data", Bytes(5))}), 0},
    };
    // The conversion runs through floating point and scales by 32767/32768:
    // a level may come out one step lower.
    const int kTolerance = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.frames == 0) {
            EXPECT_THROW(load(c.file), WaveMixError);
            continue;
        }
        const WaveHandle w = load(c.file);
        ASSERT_EQ(w->frames(), c.frames);
        const int right = c.stereo ? kRight : kLeft;
        for (std::size_t i = 0; i < w->frames(); ++i) {
            EXPECT_LT(std::abs(w->samples[2 * i] - kLeft), kTolerance) << "frame " << i;
            EXPECT_LT(std::abs(w->samples[2 * i + 1] - right), kTolerance) << "frame " << i;
        }
        mixer.releaseWave(w);
    }
}

TEST_F(WaveMixLoad, refusesFilesItCannotPlayWithItsOwnText)
{
    const Format pcm{};
    struct Case {
        Bytes file;
        const char* message;
    };
    const Case cases[] = {
        {Bytes{'n', 'o', 'p', 'e'}, "The file is not a RIFF WAVE file"},
        {riff({fmtChunk({3, 1, 44100, 32}), chunk("data", Bytes(16))}), "The wave file is not PCM (format tag 3)"},
        {riff({fmtChunk(pcm), chunk("data", {})}), "The data chunk of the wave file is empty"},
        // One frame above the output rate resamples to nothing.
        {riff({fmtChunk({1, 1, 48000, 16}), chunk("data", Bytes(2))}), "The wave file is too short to play"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { load(c.file); }), c.message);

    const std::string missing = (dir.path() / "missing.wav").string();
    EXPECT_EQ(errorOf([&] { WaveMixerProbe::loadWaveFile(mixer, missing); }),
              "Cannot read the wave file " + missing + ": No such file or directory");
    EXPECT_EQ(errorOf([&] { WaveMixerProbe::loadWaveFile(mixer, dir.path().string()); }),
              "Cannot read the wave file " + dir.path().string() + ": Is a directory");
}

TEST_F(WaveMixLoad, refusesHandlesItDoesNotHoldAndChannelsThatAreNotOpen)
{
    mixer.setChannels(0b11);
    const WaveHandle w = load(pcmWave(Format{}, 10, [](std::size_t, int) { return 1; }));
    const WaveHandle released = load(pcmWave(Format{}, 10, [](std::size_t, int) { return 1; }));
    mixer.releaseWave(released);

    const std::string invalid = "The given pointer was not valid";
    EXPECT_EQ(errorOf([&] { mixer.releaseWave(nullptr); }), invalid);
    EXPECT_EQ(errorOf([&] { mixer.releaseWave(released); }), invalid);
    EXPECT_EQ(errorOf([&] { mixer.playWave(0, nullptr, 0); }), invalid);
    EXPECT_EQ(errorOf([&] { mixer.playWave(0, released, 0); }), invalid);
    EXPECT_EQ(errorOf([&] { mixer.playWave(2, w, 0); }), "Channel 2 is not open");
    EXPECT_EQ(errorOf([&] { mixer.playWave(8, w, 0); }), "Invalid channel number 8");
    EXPECT_FALSE(mixer.isWaveInUse(w));

    // Without an open device nothing drains: the instance stays queued
    // until the wave is released.
    mixer.playWave(1, w, 0);
    EXPECT_TRUE(mixer.isWaveInUse(w));
    mixer.releaseWave(w);
    EXPECT_FALSE(mixer.isWaveInUse(w));
}

// Reading and converting on the loader thread give the same wave as on the
// caller's, and what was asked for meanwhile plays once it is there.
TEST_F(WaveMixLoad, aWaveLoadedInTheBackgroundPlaysOnceLoadedAndAFailedOneTellsItsError)
{
    mixer.setChannels(1);
    writeFile(dir.path() / "t.wav", pcmWave(Format{1, 1, 22050, 16}, 100, [](std::size_t i, int) { return 40 * int(i); }));
    writeFile(dir.path() / "float.wav", riff({fmtChunk({3, 1, 44100, 32}), chunk("data", Bytes(16))}));
    const WaveHandle now = WaveMixerProbe::loadWaveFile(mixer, (dir.path() / "t.wav").string());
    const WaveHandle later = mixer.loadWaveFileInBackground((dir.path() / "t.wav").string());
    const WaveHandle bad = mixer.loadWaveFileInBackground((dir.path() / "float.wav").string());
    const WaveHandle released = mixer.loadWaveFileInBackground((dir.path() / "t.wav").string());
    mixer.releaseWave(released);
    // Not activated: nothing is late, the sound waits for its wave.
    mixer.playWave(0, later, 0);
    EXPECT_TRUE(mixer.isWaveInUse(later));
    ASSERT_TRUE(mixer.waitForLoads(std::chrono::seconds(10)));
    EXPECT_EQ(later->samples, now->samples);
    EXPECT_EQ(mixer.framesQueued(0), now->frames());
    std::vector<std::int16_t> out(now->samples.size());
    WaveMixerProbe::pullFrames(mixer, out.data(), now->frames());
    EXPECT_EQ(out, now->samples);
    EXPECT_EQ(errorOf([&] { mixer.playWave(0, bad, 0); }), "The wave file is not PCM (format tag 3)");
    EXPECT_FALSE(mixer.isWaveInUse(bad));
}

namespace {

// The device opens on the mixer's thread; a test that plays at once waits
// for it as the game's start-up does, only longer.
void activate(WaveMixer& mixer)
{
    mixer.setActivated(true);
    ASSERT_TRUE(mixer.waitForDevice(std::chrono::seconds(10))) << "the device never opened";
}

} // namespace

TEST(WaveMixDevice, aDeviceThatCannotOpenIsToldAtTheFirstOpenAndLeavesTheMixerUsable)
{
    struct Case {
        const char* driver;
        const char* diskFile;
        const char* error;
    };
    // ALSA with an empty configuration lists no device on any machine; an
    // unknown driver keeps the audio subsystem from starting at all; the
    // disk driver cannot open a file in a folder that is not there.
    const Case cases[] = {
        {"alsa", "", "No wave output devices available"},
        {"no-such-driver", "", "No wave output devices available"},
        {"disk", "/nonexistent-folder/out.raw", "Failed to open waveform output device #0"},
    };
    TestFolder dir;
    writeFile(dir.path() / "t.wav", pcmWave(Format{}, 10, [](std::size_t, int) { return 1; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver), alsa("ALSA_CONFIG_PATH", "/dev/null"),
            file("SDL_DISKAUDIOFILE", c.diskFile);
        WaveMixer mixer;
        mixer.setActivated(true);
        EXPECT_EQ(errorOf([&] { mixer.waitForDevice(std::chrono::seconds(10)); }), c.error);
        EXPECT_FALSE(WaveMixerProbe::isOutputRunning(mixer));
        // Still activated: it counts as lost, and is looked for again.
        EXPECT_TRUE(mixer.isActivated());
        mixer.setChannels(1);
        const WaveHandle w = WaveMixerProbe::loadWaveFile(mixer, (dir.path() / "t.wav").string());
        mixer.playWave(0, w, 0);
        EXPECT_TRUE(waitUntil([&] { return !mixer.isWaveInUse(w); })) << "not kept for a later device";
        EXPECT_EQ(mixer.framesQueued(0), 0u);
    }
}

TEST(WaveMixDevice, releasingAPlayingWaveSilencesTheDevice)
{
    DiskOutput disk(1);
    writeFile(disk.folder() / "loop.wav", pcmWave(Format{1, 2, 44100, 16}, 300, [](std::size_t, int) { return 1000; }));
    {
        WaveMixer mixer;
        activate(mixer);
        mixer.setChannels(1);
        const WaveHandle w = WaveMixerProbe::loadWaveFile(mixer, (disk.folder() / "loop.wav").string());
        mixer.playWave(0, w, MixerCore::kLoopForever);
        // Heard, not merely written: the device writes silence until the
        // callback has taken the play from its queue.
        ASSERT_TRUE(waitUntil([&] {
            const auto s = disk.samples();
            return std::count(s.begin(), s.end(), std::int16_t{1000}) > 4 * 300;
        })) << "the loop never played";
        EXPECT_TRUE(mixer.isWaveInUse(w));
        mixer.releaseWave(w);
        EXPECT_FALSE(mixer.isWaveInUse(w));
        const std::size_t atRelease = disk.samples().size();
        ASSERT_TRUE(waitUntil([&] { return disk.samples().size() > atRelease + 4 * 512 * 2; }));
    }
    const auto out = disk.samples();
    const auto lastLoud = std::find_if(out.rbegin(), out.rend(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(lastLoud, out.rend()) << "the loop never played";
    const std::size_t loud = static_cast<std::size_t>(out.rend() - lastLoud);
    const std::size_t first = static_cast<std::size_t>(
        std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }) - out.begin());
    // The loop was whole up to the release, and silent after it.
    EXPECT_TRUE(std::all_of(out.begin() + first, out.begin() + loud, [](std::int16_t s) { return s == 1000; }));
    EXPECT_GT(out.size() - loud, 2u * 512 * 2) << "nothing silent after the release";
}

namespace {

// How often SDL's disk driver opened its device: each open says so on
// standard error.
std::size_t opensIn(const std::string& err)
{
    std::size_t opens = 0;
    for (std::size_t at = 0; (at = err.find("You are using the SDL disk", at)) != std::string::npos; ++at)
        ++opens;
    return opens;
}

} // namespace

TEST(WaveMixDevice, aDeviceAtRestClosesWithoutBeingLostAndOpensForTheNextSound)
{
    DiskOutput disk(1);
    const auto longPath = disk.folder() / "long.wav", cutPath = disk.folder() / "cut.wav";
    writeFile(longPath, pcmWave(Format{1, 2, 44100, 16}, 22050, [](std::size_t, int) { return 500; }));
    writeFile(cutPath, pcmWave(Format{1, 2, 44100, 16}, 300, [](std::size_t, int) { return 700; }));
    ScopedEnv realTime("SDL_DISKAUDIODELAY", "10");
    testing::internal::CaptureStderr();
    std::size_t longHeard = 0;
    {
        WaveMixer mixer;
        // The rest comes only when the test moves this clock, so no wait
        // below can miss a short time the device is open.
        FakeMixerClock clock(mixer);
        const auto rest = std::chrono::milliseconds(150);
        mixer.setRestTime(rest);
        activate(mixer);
        mixer.setChannels(1);
        const WaveHandle longWave = WaveMixerProbe::loadWaveFile(mixer, longPath.string());
        const WaveHandle cut = WaveMixerProbe::loadWaveFile(mixer, cutPath.string());
        mixer.playWave(0, longWave, 0);
        const auto heard = [&] {
            const auto out = disk.samples();
            return static_cast<std::size_t>(std::count(out.begin(), out.end(), std::int16_t{500}));
        };
        // The driver writes a buffer after the mixer has handed it over.
        ASSERT_TRUE(waitUntil([&] { return !mixer.isWaveInUse(longWave) && heard() == 22050u * 2; }));
        EXPECT_TRUE(WaveMixerProbe::isOutputRunning(mixer)) << "rested before its rest time had passed";
        clock.advance(rest);
        ASSERT_TRUE(waitUntil([&] { return !WaveMixerProbe::isOutputRunning(mixer); })) << "never rested";
        EXPECT_TRUE(mixer.isActivated());
        longHeard = heard();

        // Told that a sound may come, it opens, then rests again.
        mixer.wake();
        ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(mixer); }));
        clock.advance(rest);
        ASSERT_TRUE(waitUntil([&] { return !WaveMixerProbe::isOutputRunning(mixer); }));

        // Told again, it opens, and the sound plays whole.
        mixer.wake();
        ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(mixer); }));
        mixer.playWave(0, cut, 0);
        ASSERT_TRUE(waitUntil([&] { return !mixer.isWaveInUse(cut); }));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(opensIn(err), 3u) << err;
    EXPECT_EQ(longHeard, 22050u * 2) << "the long wave heard whole before the rest";
    // Each open writes the file anew: the last holds the cut, whole.
    const auto out = disk.samples();
    EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{700}), 300 * 2);
}

// Another program may hold the device when the game wants it back.
TEST(WaveMixDevice, aSoundForADeviceThatWillNotOpenAgainIsNotPlayedLateAndTheNextTriesAgain)
{
    DiskOutput disk(1);
    const auto cutPath = disk.folder() / "cut.wav", laterPath = disk.folder() / "later.wav";
    writeFile(cutPath, pcmWave(Format{1, 2, 44100, 16}, 300, [](std::size_t, int) { return 700; }));
    writeFile(laterPath, pcmWave(Format{1, 2, 44100, 16}, 300, [](std::size_t, int) { return 900; }));
    {
        WaveMixer mixer;
        FakeMixerClock clock(mixer);
        const auto rest = std::chrono::milliseconds(50);
        mixer.setRestTime(rest);
        activate(mixer);
        mixer.setChannels(1);
        const WaveHandle cut = WaveMixerProbe::loadWaveFile(mixer, cutPath.string());
        const WaveHandle later = WaveMixerProbe::loadWaveFile(mixer, laterPath.string());
        clock.advance(rest);
        ASSERT_TRUE(waitUntil([&] { return !WaveMixerProbe::isOutputRunning(mixer); }));

        {
            ScopedEnv held("SDL_DISKAUDIOFILE", "/nonexistent-folder/out.raw");
            const int tried = WaveMixerProbe::opensTried(mixer);
            mixer.playWave(0, cut, 0);
            ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::opensTried(mixer) > tried; })) << "no open tried";
            EXPECT_TRUE(mixer.isWaveInUse(cut)) << "waits a tick for the device";
            clock.advance(WaitingPlays::kMostLate + std::chrono::nanoseconds(1));
            EXPECT_FALSE(mixer.isWaveInUse(cut)) << "kept for a later device";
            EXPECT_FALSE(WaveMixerProbe::isOutputRunning(mixer));
            EXPECT_TRUE(mixer.isActivated());
        }
        mixer.wake();
        ASSERT_TRUE(waitUntil([&] { return WaveMixerProbe::isOutputRunning(mixer); }));
        mixer.playWave(0, later, 0);
        ASSERT_TRUE(waitUntil([&] { return !mixer.isWaveInUse(later); }));
    }
    const auto out = disk.samples();
    EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{700}), 0) << "the cut came late";
    EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{900}), 300 * 2);
}

namespace {

// What the mixer logs, from any thread.
struct LogCapture {
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(std::string(context.category) + ": " + message.toStdString());
    }
    static std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(lines, {});
    }
    QtMessageHandler previous;
    static inline std::mutex mutex;
    static inline std::vector<std::string> lines;
};

} // namespace

// A player with a silent game can be asked to turn the category on; off,
// it says nothing.
TEST(WaveMixDevice, theDevicesLifeIsLoggedOnlyWhenTheAudioCategoryIsOn)
{
    LogCapture capture;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        QLoggingCategory::setFilterRules(on ? "samurai-darken.audio=true" : "");
        {
            WaveMixer mixer;
            activate(mixer);
            mixer.setActivated(false);
        }
        const std::vector<std::string> lines = LogCapture::taken();
        if (!on) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        for (const char* line : {"samurai-darken.audio: audio driver: dummy", "samurai-darken.audio: device: open",
                                 "samurai-darken.audio: the device closed"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    QLoggingCategory::setFilterRules("");
}
