// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

namespace darken {

// Restores a shown top-level window from minimized, raises and activates
// it, with the token a desktop handed a later start where it passed one
// on: on Wayland as the activation token Qt hands the compositor; on X11
// as the window's startup id, whose launch feedback then ends. Where the
// desktop still refuses the focus, the window asks for attention.
void activateWindowWithToken(QWidget& window, const std::string& token);

} // namespace darken
