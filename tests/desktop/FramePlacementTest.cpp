// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <array>
#include <gtest/gtest.h>
#include <optional>

#include "desktop/FramePlacement.h"

using namespace darken;

namespace {

// Under a window manager that reparents the window into a frame with a
// 37-pixel title bar, the client area at (201, 138) has its frame at
// (201, 101). The margins a toolkit kept may be none (read before the
// window was reparented) or the offset inside the frame window (read
// before the extents were published).
TEST(FramePlacement, theFrameComesFromTheClientAndTheMarginsAsTheyAreNow)
{
    const FrameMargins extents{0, 37, 0, 0};
    const struct {
        const char* situation;
        FrameMargins kept;
        std::optional<FrameMargins> published;
        ScreenPoint frame;
    } cases[] = {
        {"kept before the window was framed", {}, extents, {201, 101}},
        {"kept before the extents were published", {1, 38, 0, 0}, extents, {201, 101}},
        {"kept and current", extents, extents, {201, 101}},
        {"no extents published: what was kept", {4, 20, 4, 4}, std::nullopt, {197, 118}},
        {"no frame at all", {}, std::nullopt, {201, 138}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const FrameMargins now = currentMargins(c.kept, c.published);
        EXPECT_EQ(frameTopLeft({201, 138}, now), c.frame);
        EXPECT_EQ(clientTopLeftFor(c.frame, now), (ScreenPoint{201, 138}));
    }
}

TEST(FramePlacement, theWindowManagersExtentsAreReadLeftRightTopBottom)
{
    const struct {
        std::array<std::uint32_t, 5> values;
        std::size_t count;
        std::optional<FrameMargins> margins;
    } cases[] = {
        {{0, 0, 37, 0}, 4, FrameMargins{0, 37, 0, 0}},
        {{1, 2, 3, 4}, 4, FrameMargins{1, 3, 2, 4}},
        {{4096, 0, 0, 0}, 4, FrameMargins{4096, 0, 0, 0}},
        {{4097, 0, 0, 0}, 4, std::nullopt},
        {{0, 0, 0xffffffffu, 0}, 4, std::nullopt}, // -1 as a cardinal
        {{0, 0, 37}, 3, std::nullopt},
        {{0, 0, 37, 0, 0}, 5, std::nullopt},
        {{}, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marginsFromFrameExtents(c.values.data(), c.count), c.margins) << c.values[0] << " " << c.count;
    EXPECT_EQ(marginsFromFrameExtents(nullptr, 4), std::nullopt);
}

TEST(FramePlacement, theWindowSystemsPixelsAreScaledAboutTheScreensCorner)
{
    const struct {
        ScreenPoint native;
        ScreenPoint origin;
        double scale;
        ScreenPoint logical;
    } cases[] = {
        {{402, 276}, {0, 0}, 1.0, {402, 276}},
        {{402, 276}, {0, 0}, 2.0, {201, 138}},
        {{1680, 276}, {1280, 0}, 2.0, {1480, 138}}, // a second screen, right of the first
        {{403, 277}, {0, 0}, 2.0, {202, 139}},     // halves round away from zero
        {{402, 276}, {0, 0}, 0.0, {402, 276}},     // no scale is no scaling
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledDown(c.native, c.origin, c.scale), c.logical) << c.native.x << "," << c.native.y << " /" << c.scale;
    EXPECT_EQ(scaledDown(FrameMargins{0, 37, 2, 4}, 2.0), (FrameMargins{0, 19, 1, 2}));
}

TEST(FramePlacement, aFrameElsewhereIsMovedOnceByTheDifference)
{
    const FrameMargins extents{0, 37, 0, 0};
    const ScreenPoint target{201, 77};
    const struct {
        ScreenPoint client;
        std::optional<ScreenPoint> moveTo;
    } cases[] = {
        {{201, 114}, std::nullopt},      // the frame is at the target
        {{201, 151}, ScreenPoint{201, 114}}, // 37 too low
        {{200, 113}, ScreenPoint{201, 114}}, // 1 left and 1 up
    };
    for (const auto& c : cases) {
        const auto move = clientMoveFor(c.client, extents, target);
        EXPECT_EQ(move, c.moveTo) << c.client.x << "," << c.client.y;
        if (move) {
            EXPECT_EQ(clientMoveFor(*move, extents, target), std::nullopt) << "once is enough";
        }
    }
}

} // namespace
