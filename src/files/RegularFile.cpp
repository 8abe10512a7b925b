// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/RegularFile.h"

#include <cerrno>

namespace darken {

// Copies through a 64 KiB buffer until the count is used up or the reader ends, so a short source
// still returns 0.
int copyInto(RegularFileReader& in, std::uint64_t count, int out)
{
    char piece[64 * 1024];
    while (count > 0) {
        const std::size_t want = count < sizeof piece ? static_cast<std::size_t>(count) : sizeof piece;
        const long n = in.read(piece, want);
        if (n < 0)
            return in.error();
        if (n == 0)
            break;
        if (!writeAll(out, std::string_view(piece, static_cast<std::size_t>(n))))
            return errno;
        // A read may give less than asked, so only what was copied is subtracted.
        count -= static_cast<std::uint64_t>(n);
    }
    return 0;
}

} // namespace darken
