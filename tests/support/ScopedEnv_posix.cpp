// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "ScopedEnv.h"

#include <cstdlib>

namespace darken {

void setEnvironment(const char* name, const std::string& value)
{
    setenv(name, value.c_str(), 1);
}

void unsetEnvironment(const char* name)
{
    unsetenv(name);
}

} // namespace darken
