// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "ScopedEnv.h"

#include <cstdlib>

namespace darken {

// The C runtime has no setenv here; _putenv_s sets the process's
// environment too, where SDL reads it.
void setEnvironment(const char* name, const std::string& value)
{
    _putenv_s(name, value.c_str());
}

// An empty value removes the variable.
void unsetEnvironment(const char* name)
{
    _putenv_s(name, "");
}

} // namespace darken
