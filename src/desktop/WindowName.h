// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

namespace darken {

// Keeps the old X11 window name (WM_NAME) of every window of the game
// readable, whatever the locale. Without a UTF-8 locale, Qt labels the
// title's UTF-8 bytes as Latin-1 there, which tools that read WM_NAME
// (task lists, xdotool, xprop) show as garbage. The window's name is then
// written again, labelled as UTF-8. Anywhere but on X11 it does nothing.
// Call once, with the QApplication made.
void keepWindowNamesReadable();

} // namespace darken
