// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The pictures and sounds as the build leaves them in the game folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "AssetFiles.h"
#include "SaveBytes.h"

using namespace darken;

namespace {

constexpr uint32_t kKey = 0xff00ff;

std::string gameFile(const std::string& relative)
{
    // The environment may point at another game folder; by default the
    // one this build fills.
    const char* dir = std::getenv("DARKEN_GAME_DIR");
    return std::string(dir && *dir ? dir : DARKEN_BUILT_GAME_DIR) + "/" + relative;
}

struct PictureCase {
    const char* name; // in cg/
    int width;
    int height;
    bool keyed;  // shown with its lower-left colour left out
};

const PictureCase kPictures[] = {
    {"bak.bmp", 541, 273, false},
    {"ki.bmp", 117, 261, false}, {"ki2.bmp", 117, 261, false}, {"ci.bmp", 117, 261, false},
    {"ci2.bmp", 117, 261, false}, {"ki3.bmp", 117, 261, false}, {"ki4.bmp", 117, 261, false},
    {"ci3.bmp", 117, 261, false}, {"ci4.bmp", 117, 261, false},
    {"char0.bmp", 160, 160, true}, {"char1.bmp", 160, 160, true}, {"char2.bmp", 160, 160, true},
    {"char3.bmp", 160, 160, true}, {"char4.bmp", 160, 160, true},
    {"ken0.bmp", 40, 80, true}, {"ken1.bmp", 40, 80, true}, {"ken2.bmp", 40, 80, true},
    {"ken3.bmp", 40, 80, true}, {"ken4.bmp", 40, 80, true}, {"ken5.bmp", 40, 80, true},
    {"ken6.bmp", 40, 80, true}, {"ken7.bmp", 40, 80, true},
};

Bitmap loadPicture(const PictureCase& c)
{
    return parseBitmap(readWholeFile(gameFile(std::string("cg/") + c.name)));
}

// A blend of the key with a figure colour: what shows as a pink fringe.
bool nearKey(uint32_t c)
{
    const int r = c >> 16, g = (c >> 8) & 0xff, b = c & 0xff;
    return r >= 0xa0 && b >= 0xa0 && g <= 0x60;
}

double luminance(uint32_t c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c >> 16) + 0.7152 * lin((c >> 8) & 0xff) + 0.0722 * lin(c & 0xff);
}

TEST(BuiltPictures, everyOneIsAnUncompressed24BitBitmapOfItsSize)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const Bitmap bmp = loadPicture(c);
        ASSERT_EQ(bmp.error, "");
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(bmp.height, c.height);
        // A source that failed to draw leaves one flat colour.
        const std::set<uint32_t> colours(bmp.pixels.begin(), bmp.pixels.end());
        EXPECT_GT(colours.size(), 20u);
    }
}

TEST(BuiltPictures, transparentOnesHaveTheKeyAtLowerLeftAndNoFringe)
{
    for (const PictureCase& c : kPictures) {
        if (!c.keyed) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const Bitmap bmp = loadPicture(c);
        ASSERT_EQ(bmp.error, "");
        EXPECT_EQ(bmp.at(0, bmp.height - 1), kKey);
        size_t keyed = 0;
        size_t fringe = 0;
        for (uint32_t p : bmp.pixels) {
            keyed += p == kKey;
            fringe += p != kKey && nearKey(p);
        }
        EXPECT_EQ(fringe, 0u);
        // Both a figure and something around it to leave out.
        EXPECT_GT(keyed, bmp.pixels.size() / 20);
        EXPECT_LT(keyed, bmp.pixels.size() * 9 / 10);
    }
}

TEST(BuiltPictures, opaqueOnesNeverUseTheKeyColour)
{
    for (const PictureCase& c : kPictures) {
        if (c.keyed) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const Bitmap bmp = loadPicture(c);
        ASSERT_EQ(bmp.error, "");
        for (uint32_t p : bmp.pixels) {
            ASSERT_FALSE(nearKey(p)) << std::hex << p;
        }
    }
}

TEST(BuiltPictures, storyTextAreaOfTheBackgroundIsDarkEnoughForWhiteLetters)
{
    const Bitmap bmp = parseBitmap(readWholeFile(gameFile("cg/bak.bmp")));
    ASSERT_EQ(bmp.error, "");
    double brightest = 0;
    for (int y = 180; y < 273; ++y) {
        for (int x = 216; x < 445; ++x) {
            brightest = std::max(brightest, luminance(bmp.at(x, y)));
        }
    }
    EXPECT_GE(1.05 / (brightest + 0.05), 7.0);
}

struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

const SoundCase kSounds[] = {{"1.wav", 0.2, 0.3}, {"2.wav", 1.0, 1.5}};

TEST(BuiltSounds, eachIsMono16BitPcmOfItsLengthWithHeadroomAndQuietEnds)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.name);
        const Wave w = parseWave(readWholeFile(gameFile(std::string("dat/") + c.name)));
        ASSERT_EQ(w.error, "");
        EXPECT_EQ(w.formatTag, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
        ASSERT_GT(w.rate, 0);
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0;
        for (int16_t s : w.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        const double peakDb = 20 * std::log10(peak / 32768.0);
        EXPECT_LT(peakDb, -2.0);  // headroom: never at full scale
        EXPECT_GT(peakDb, -4.5);  // and loud enough beside the other sound
        // Faded in and out: no click at either end.
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LE(std::abs(w.samples.front()), 64);
        EXPECT_LE(std::abs(w.samples.back()), 64);
    }
}

// The save a new game folder gets, as the build writes it with the game's
// own save code, is the hand-written one the tests check the game against.
TEST(BuiltSaves, theFreshSaveHoldsTheStartUpValues)
{
    EXPECT_EQ(readWholeFile(DARKEN_FRESH_DAT_DIR "/my.dat"), freshSave());
}

}  // namespace
