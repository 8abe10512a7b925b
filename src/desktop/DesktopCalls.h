// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The window system's calls behind the desktop room, one small function
// each. The portable code calls these; a file named for the window system
// defines them.

#include <QByteArray>
#include <optional>
#include <string>

#include "desktop/FramePlacement.h"

class QWidget;

namespace darken {

// Where the window system has the window's client area, and the frame's
// margins that its window manager published, in the window system's pixels.
struct ServerFrame {
    ScreenPoint client;
    std::optional<FrameMargins> published;
};

// None when the window has no native window there, or the question fails.
std::optional<ServerFrame> askXServerForFrame(const QWidget& window);

// Whether a native event may tell the window's frame: the window was
// mapped, or its frame's margins changed.
bool tellsOfFrame(const QByteArray& eventType, const void* message, const QWidget& window);

// Brings the window forward with a launcher's startup id, as an X11
// window manager reads it.
void activateOnX11(QWidget& window, const std::string& startupId);

// Gives the window the foreground where the window system lets a program
// ask for it itself. On Windows that is SetForegroundWindow, allowed once
// the later start has called AllowSetForegroundWindow for this process.
// False where there is no such call (X11, Wayland) or it was refused.
bool takeForeground(QWidget& window);

} // namespace darken
