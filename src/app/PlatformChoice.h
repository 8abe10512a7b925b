// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Translatable.h"

namespace darken {

// Settings that must be in place before the QApplication exists: Qt's
// windowing platform and the display it needs. Qt's xcb and wayland
// platforms abort where their display cannot be reached. So the game tries
// the display first (judgePlatform). Where that fails, it says so in one
// line on `err` and returns status 1. A platform that Qt does not have is a
// usage error, status 2. Otherwise it returns nothing. It prints in the
// language `translate` gives.
std::optional<int> prepareEnvironment(int argc, char** argv, std::ostream& err,
                                      const Translate& translate = untranslated);

// What Qt looks at to choose its platform and reach its display.
struct DisplaySetting {
    // The platforms chosen, as Qt reads them: -platform's value, else
    // QT_QPA_PLATFORM; a list such as "wayland;xcb" is tried in turn, and
    // ":" starts a platform's own arguments. Nothing: none chosen.
    std::optional<std::string> chosen;
    // The choice as the player wrote it, for a refusal.
    std::string chosenAs;
    std::string xDisplay;            // -display's value, else DISPLAY
    std::string waylandDisplay;      // WAYLAND_DISPLAY
    std::string runtimeDir;          // XDG_RUNTIME_DIR
    bool waylandSocketGiven = false; // WAYLAND_SOCKET: a connection handed over
};

// The ways to try a display, and to find Qt's platforms (an empty list
// when none can be found: then every name is taken as one of Qt's).
struct DisplayTries {
    std::function<bool(const std::string& display)> xAnswers;
    std::function<bool(const std::string& socketPath)> socketAnswers;
    std::function<std::vector<std::string>()> qtPlatforms;
};

struct PlatformVerdict {
    // The status to end with, its lines written to `err`; or nothing to go on.
    std::optional<int> status;
    // To put in QT_QPA_PLATFORM, where the game chooses; or empty.
    std::string platform;
};

// Where nothing is chosen, X comes first wherever it is reachable, then
// Wayland: the training screen places itself beside the title screen, and
// Wayland does not let a window place itself. A choice is tried as Qt
// tries it. The game goes on with the first of its platforms that Qt has
// and that reaches its display, or one whose display cannot be tried here
// (such as eglfs), which is left to Qt.
PlatformVerdict judgePlatform(const DisplaySetting& setting, const DisplayTries& tries,
                              std::ostream& err, const Translate& translate = untranslated);

} // namespace darken
