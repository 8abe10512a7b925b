// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace darken {

// What Qt's platform plugins would find, tried before Qt starts: they end
// the process (SIGABRT) when their display cannot be reached.

// Whether an X server takes a connection on `display` (a DISPLAY value,
// ":0"), as Qt's xcb platform connects to it.
bool xServerAnswers(const std::string& display);

// Whether something takes a connection on the local socket at `path`: a
// Wayland compositor's socket, connected plainly, so that nothing is
// taken from WAYLAND_SOCKET as libwayland's own connect would.
bool socketAnswers(const std::string& path);

// The names of the windowing platforms Qt's plugins offer (lower case,
// sorted), read from the plugins' metadata without loading them, in the
// folders Qt looks in: `pluginFolder` itself (-platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH, when not empty), then "platforms" in each
// folder of QT_PLUGIN_PATH, in Qt's plugin folder and beside the
// executable. Empty when none is found.
std::vector<std::string> qtPlatformNames(const std::string& pluginFolder);

} // namespace darken
