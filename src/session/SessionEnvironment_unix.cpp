// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "session/SessionEnvironment.h"

#include <cstdlib>

namespace darken {

// Reads and sets the process's environment directly; the pointers returned are getenv's own, so a
// caller must copy a value it needs after that variable is set again.
SessionFolders sessionFolders()
{
    return {std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_RUNTIME_DIR")};
}

LaunchSettings launchSettings()
{
    return {std::getenv("XDG_ACTIVATION_TOKEN"), std::getenv("DESKTOP_STARTUP_ID")};
}

const char* languageSetting(const char* name)
{
    return std::getenv(name);
}

void setForLibraries(const char* name, const std::string& value)
{
    setenv(name, value.c_str(), 1);
}

void offerToLibraries(const char* name, const std::string& value)
{
    // The 0 keeps an existing value, and a variable set to an empty string counts as existing.
    setenv(name, value.c_str(), 0);
}

} // namespace darken
