// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuardPlace.h"

#include <cstdint>
#include <cstdio>

namespace darken {

// FNV-1a, 64 bits: the same name for the same path in every build, which a
// hash of the standard library does not promise.
std::string guardName(const std::string& canonicalPath)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : canonicalPath) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return name;
}

} // namespace darken
