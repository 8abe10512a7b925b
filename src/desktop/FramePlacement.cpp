// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/FramePlacement.h"

#include <cmath>

namespace darken {

namespace {

// No frame is wider than a screen; a larger value is not a frame size.
constexpr std::uint32_t kLargestMargin = 4096;

// Rounds to the nearest pixel, halves away from zero: 5 at scale 2 gives 3, and -5 gives -3. A
// scale of zero or less counts as 1.
int scaledDown(int value, double scale)
{
    return static_cast<int>(std::lround(value / (scale > 0 ? scale : 1.0)));
}

} // namespace

std::optional<FrameMargins> marginsFromFrameExtents(const std::uint32_t* values, std::size_t count)
{
    if (!values || count != 4)
        return std::nullopt;
    // Tested while still unsigned, so the casts to int below cannot overflow.
    for (std::size_t i = 0; i < count; ++i)
        if (values[i] > kLargestMargin)
            return std::nullopt;
    auto side = [values](std::size_t i) { return static_cast<int>(values[i]); };
    // Reorders to left, top, right, bottom: the values 1, 2, 30, 4 give left 1, top 30, right 2,
    // bottom 4.
    return FrameMargins{side(0), side(2), side(1), side(3)};
}

FrameMargins currentMargins(FrameMargins kept, const std::optional<FrameMargins>& published)
{
    return published ? *published : kept;
}

ScreenPoint scaledDown(ScreenPoint point, ScreenPoint origin, double scale)
{
    // Only the distance from the origin shrinks: x 2120 with origin 1920 at scale 2 gives 2020.
    return {origin.x + scaledDown(point.x - origin.x, scale), origin.y + scaledDown(point.y - origin.y, scale)};
}

FrameMargins scaledDown(const FrameMargins& margins, double scale)
{
    return {scaledDown(margins.left, scale), scaledDown(margins.top, scale), scaledDown(margins.right, scale),
            scaledDown(margins.bottom, scale)};
}

ScreenPoint frameTopLeft(ScreenPoint client, const FrameMargins& margins)
{
    return {client.x - margins.left, client.y - margins.top};
}

ScreenPoint clientTopLeftFor(ScreenPoint frame, const FrameMargins& margins)
{
    return {frame.x + margins.left, frame.y + margins.top};
}

// With client (110, 130), left 10 and top 30, the frame is at (100, 100). That target gives
// nothing; target (0, 0) gives client (10, 30).
std::optional<ScreenPoint> clientMoveFor(ScreenPoint client, const FrameMargins& margins,
                                         ScreenPoint targetFrame)
{
    if (frameTopLeft(client, margins) == targetFrame)
        return std::nullopt;
    return clientTopLeftFor(targetFrame, margins);
}

} // namespace darken
