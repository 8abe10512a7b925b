// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Tells one version of a file from another without reading it. A file that
// was replaced or rewritten has another identity, however alike the
// contents are.

#include <cstdint>
#include <optional>
#include <string>

namespace darken {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    // The upper half of a file id of 128 bits, where the system has one.
    std::uint64_t inodeHigh = 0;

    bool operator==(const FileIdentity&) const = default;
};

// One stat of the path, links followed; none when the stat fails.
std::optional<FileIdentity> identityOf(const std::string& path);

} // namespace darken
