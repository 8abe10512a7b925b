// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace darken {

// The arithmetic of placing a window by its frame: the frame is what the
// player sees, while a window system reports the client area and the frame
// around it separately.

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(ScreenPoint a, ScreenPoint b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(ScreenPoint a, ScreenPoint b) { return !(a == b); }
};

// How far the frame reaches past the client area on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins& a, const FrameMargins& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// The margins a window manager publishes in _NET_FRAME_EXTENTS: four
// values in the order left, right, top, bottom. Nothing unless there are
// exactly four and each is a size a frame can have.
std::optional<FrameMargins> marginsFromFrameExtents(const std::uint32_t* values, std::size_t count);

// The margins as they are now. A toolkit keeps the margins it saw last,
// which may date from before the window manager framed the window. The
// manager's published margins, where there are any, are the current ones.
FrameMargins currentMargins(FrameMargins kept, const std::optional<FrameMargins>& published);

// Converts a window system's pixels to the toolkit's, which are `scale`
// times larger. Both share the screen corner `origin`.
ScreenPoint scaledDown(ScreenPoint point, ScreenPoint origin, double scale);
FrameMargins scaledDown(const FrameMargins& margins, double scale);

ScreenPoint frameTopLeft(ScreenPoint client, const FrameMargins& margins);
ScreenPoint clientTopLeftFor(ScreenPoint frame, const FrameMargins& margins);

// Where the client area must go so that the frame lands on `targetFrame`;
// nothing when it is there already.
std::optional<ScreenPoint> clientMoveFor(ScreenPoint client, const FrameMargins& margins,
                                         ScreenPoint targetFrame);

} // namespace darken
