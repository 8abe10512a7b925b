// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "ScopedEnv.h"

#include <cstdlib>

namespace darken {

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    // Copied before the change below, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name))
        old_ = old;
    setEnvironment(name, value);
}

ScopedEnv::~ScopedEnv()
{
    // No old value means the variable was absent, so it is removed.
    if (old_)
        setEnvironment(name_, *old_);
    else
        unsetEnvironment(name_);
}

} // namespace darken
