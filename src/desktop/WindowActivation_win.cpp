// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DesktopCalls.h"

#include <QWidget>
#include <windows.h>

namespace darken {

// Windows gives the foreground only to the process that the user started
// last, or to one it allowed. A later start of the game is that process,
// and it allowed this one before it sent its request.
bool takeForeground(QWidget& window)
{
    const auto id = reinterpret_cast<HWND>(window.internalWinId());
    return id && SetForegroundWindow(id);
}

// Windows hands a program no startup id.
void activateOnX11(QWidget& window, const std::string&)
{
    window.activateWindow();
}

} // namespace darken
