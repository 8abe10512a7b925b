// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// What the player's session tells the game, and what the game tells the
// libraries it loads, through the process's environment. Each system
// names these things its own way, so the names stay here.

#include <string>

namespace darken {

// The session's folders, as the desktop names them; null where unset.
struct SessionFolders {
    const char* dataHome; // the player's data, XDG_DATA_HOME
    const char* home;     // the player's home, HOME
    const char* runtime;  // this session's private files, XDG_RUNTIME_DIR
};

SessionFolders sessionFolders();

// The tokens the launcher gave this start, for its window to come forward;
// null where unset.
struct LaunchSettings {
    const char* waylandToken; // XDG_ACTIVATION_TOKEN
    const char* x11StartupId; // DESKTOP_STARTUP_ID
};

LaunchSettings launchSettings();

// One of the settings that name the player's languages, as gettext reads
// them ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"); null where unset.
const char* languageSetting(const char* name);

// Sets `name` for the libraries that read it later, over any value it had.
void setForLibraries(const char* name, const std::string& value);

// The same, but a value the player set already stays.
void offerToLibraries(const char* name, const std::string& value);

} // namespace darken
