// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DisplayServers.h"

namespace darken {

// Qt's windows platform draws on the desktop of the session the game runs
// in, which is always there; it has no display to reach and nothing to
// abort on.
std::optional<std::string> onlyPlatform()
{
    return "windows";
}

// Windows has neither an X server nor a Wayland compositor for Qt: a
// player who asks for xcb or wayland there is told that Qt lacks it.
bool xServerAnswers(const std::string&)
{
    return false;
}

bool socketAnswers(const std::string&)
{
    return false;
}

} // namespace darken
