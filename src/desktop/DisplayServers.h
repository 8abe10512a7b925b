// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace darken {

// Checks of what Qt's platform plugins would find, made before Qt starts.
// A plugin ends the process (SIGABRT) when its display cannot be reached.

// The windowing platform of a system that has one alone, whose display is
// always there: "windows" on Windows. Nothing on Linux, where X11 and
// Wayland are tried.
std::optional<std::string> onlyPlatform();

// Whether an X server takes a connection on `display`, a DISPLAY value
// such as ":0". It connects as Qt's xcb platform does.
bool xServerAnswers(const std::string& display);

// Whether something takes a connection on the local socket at `path`, such
// as a Wayland compositor's socket. It connects plainly, because
// libwayland's own connect would take the socket in WAYLAND_SOCKET.
bool socketAnswers(const std::string& path);

// The names of the windowing platforms that Qt's plugins offer, in lower
// case and sorted. They are read from the plugins' metadata, without
// loading the plugins, in the folders Qt looks in: `pluginFolder` itself
// (-platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH, when not empty),
// then "platforms" in each folder of QT_PLUGIN_PATH, in Qt's plugin folder
// and beside the executable. Empty when none is found.
std::vector<std::string> qtPlatformNames(const std::string& pluginFolder);

} // namespace darken
