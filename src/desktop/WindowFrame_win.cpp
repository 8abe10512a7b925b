// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DesktopCalls.h"

namespace darken {

// Windows draws the frame itself, and Qt reckons its margins from the
// window's style before the window shows. So Qt's geometry and
// frameMargins() are what the screens place by: there is no window manager
// to ask, and no frame that comes later. On Windows 10 and 11 the margins
// hold the frame's invisible resizing border too, on both windows alike.
std::optional<ServerFrame> askXServerForFrame(const QWidget&)
{
    return std::nullopt;
}

bool tellsOfFrame(const QByteArray&, const void*, const QWidget&)
{
    return false;
}

} // namespace darken
