// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The render and sound tools on small fixtures: the faults they guard
// against (a pink fringe, a figure covering the key corner, a shifted
// background, a build that writes different bytes each time).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AssetFiles.h"

using namespace darken;

namespace fs = std::filesystem;

namespace {

class AssetTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/darken-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text)
    {
        const fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static int run(const std::string& command)
    {
        return std::system((command + " 2>/dev/null").c_str());
    }
    static std::string svg(int w, int h, const std::string& body)
    {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='"
               + std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h)
               + "'>" + body + "</svg>";
    }

    fs::path dir_;
};

TEST_F(AssetTools, keyedRenderHasHardEdgesAndTrueColours)
{
    // A dark red disc with a soft (anti-aliased) rim: every pixel must come
    // out either as the key or as the disc's own colour, never a blend with
    // the key (un-premultiplying a rim pixel may round by a step or two).
    const std::string in = write("disc.svg", svg(20, 20, "<circle cx='10.3' cy='9.7' r='6.6' fill='#6e0a1c'/>"));
    ASSERT_EQ(run(std::string(DARKEN_RENDER_SVG) + " --key " + in + " " + path("disc.bmp") + " 20 20"), 0);
    const Bitmap bmp = parseBitmap(readWholeFile(path("disc.bmp")));
    ASSERT_EQ(bmp.error, "");
    auto nearDisc = [](uint32_t p) {
        return std::abs(int(p >> 16) - 0x6e) <= 2 && std::abs(int((p >> 8) & 0xff) - 0x0a) <= 2
               && std::abs(int(p & 0xff) - 0x1c) <= 2;
    };
    int disc = 0;
    for (uint32_t p : bmp.pixels) {
        ASSERT_TRUE(p == 0xff00ff || nearDisc(p)) << std::hex << p;
        disc += nearDisc(p);
    }
    EXPECT_EQ(bmp.at(0, 19), 0xff00ffu);
    EXPECT_EQ(bmp.at(10, 10), 0x6e0a1cu);
    EXPECT_NEAR(disc, 137, 12);  // about pi * 6.6^2: the rim cut at half cover
}

TEST_F(AssetTools, refusesSourcesThatWouldBreakTransparency)
{
    struct Case { const char* what; std::string svg; };
    const Case cases[] = {
        {"figure covers the lower-left corner", svg(10, 10, "<rect x='0' y='5' width='4' height='5' fill='#2c3e6b'/>")},
        {"figure uses the key colour", svg(10, 10, "<rect x='3' y='3' width='4' height='4' fill='#f010f0'/>")},
        {"not an SVG at all", "<svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string in = write("bad.svg", c.svg);
        EXPECT_NE(run(std::string(DARKEN_RENDER_SVG) + " --key " + in + " " + path("bad.bmp") + " 10 10"), 0);
        EXPECT_FALSE(fs::exists(path("bad.bmp")));  // no half picture left for the build to trust
    }
}

TEST_F(AssetTools, pictureOverBackgroundShowsTheBackgroundPartAtItsOffset)
{
    // Background: red left half, blue right half. The picture is drawn at
    // (10, 0) of it, so its open parts show blue; its own square stays green.
    const std::string bg = write("bg.svg", svg(20, 10,
        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/><rect x='10' y='0' width='10' height='10' fill='#0000ff'/>"));
    const std::string fg = write("fg.svg", svg(10, 10, "<rect x='6' y='0' width='4' height='4' fill='#00ff00'/>"));
    ASSERT_EQ(run(std::string(DARKEN_RENDER_SVG) + " --under " + bg + " 10 0 " + fg + " " + path("fg.bmp") + " 10 10"), 0);
    const Bitmap bmp = parseBitmap(readWholeFile(path("fg.bmp")));
    ASSERT_EQ(bmp.error, "");
    EXPECT_EQ(bmp.at(0, 0), 0x0000ffu);
    EXPECT_EQ(bmp.at(0, 9), 0x0000ffu);
    EXPECT_EQ(bmp.at(8, 1), 0x00ff00u);
}

TEST_F(AssetTools, windowsIconHoldsEachSizeAsAPngOfThatSize)
{
    // Windows takes an icon's size from its directory entry, where 256
    // is written as 0, and finds the image at the entry's offset.
    const std::string in = write("icon.svg", svg(8, 8, "<rect width='8' height='8' fill='#6e0a1c'/>"));
    ASSERT_EQ(run(std::string(DARKEN_RENDER_SVG) + " --ico " + in + " " + path("icon.ico") + " 16 48 256"), 0);
    const std::string ico = readWholeFile(path("icon.ico"));
    auto le = [&](size_t at, int bytes) {
        uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<uint8_t>(ico.at(at + i));
        return value;
    };
    auto be32 = [&](size_t at) { return le(at + 3, 1) | le(at + 2, 1) << 8 | le(at + 1, 1) << 16 | le(at, 1) << 24; };
    ASSERT_EQ(le(0, 2), 0u);
    ASSERT_EQ(le(2, 2), 1u);
    ASSERT_EQ(le(4, 2), 3u);
    const uint32_t sizes[] = {16, 48, 256};
    size_t end = 6 + 3 * 16;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(sizes[n]);
        const size_t entry = 6 + 16 * n;
        EXPECT_EQ(le(entry, 1), sizes[n] % 256);
        EXPECT_EQ(le(entry + 1, 1), sizes[n] % 256);
        const uint32_t bytes = le(entry + 8, 4);
        const uint32_t offset = le(entry + 12, 4);
        ASSERT_EQ(offset, end);
        ASSERT_LE(offset + bytes, ico.size());
        EXPECT_EQ(ico.substr(offset, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(be32(offset + 16), sizes[n]);  // the PNG's own width and height
        EXPECT_EQ(be32(offset + 20), sizes[n]);
        end = offset + bytes;
    }
    EXPECT_EQ(end, ico.size());

    // No size above what a directory entry can name.
    EXPECT_NE(run(std::string(DARKEN_RENDER_SVG) + " --ico " + in + " " + path("big.ico") + " 16 512"), 0);
    EXPECT_FALSE(fs::exists(path("big.ico")));
}

TEST_F(AssetTools, soundsAreTheSameBytesOnEveryBuild)
{
    for (const char* sound : {"cut", "thunder"}) {
        SCOPED_TRACE(sound);
        ASSERT_EQ(run(std::string(DARKEN_SYNTH_WAV) + " " + sound + " " + path("a.wav")), 0);
        ASSERT_EQ(run(std::string(DARKEN_SYNTH_WAV) + " " + sound + " " + path("b.wav")), 0);
        const std::string a = readWholeFile(path("a.wav"));
        EXPECT_GT(a.size(), 1000u);
        EXPECT_EQ(a, readWholeFile(path("b.wav")));
    }
}

}  // namespace
