// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

namespace darken {

// Restores a shown top-level window from minimized, raises it and
// activates it. `token` is the one a desktop gave a later start, if that
// start passed it on. On Wayland Qt hands it to the compositor as the
// activation token. On X11 it becomes the window's startup id, and the
// launch feedback for it ends. If the desktop still refuses the focus half
// a second later, the window asks for attention.
void activateWindowWithToken(QWidget& window, const std::string& token);

} // namespace darken
