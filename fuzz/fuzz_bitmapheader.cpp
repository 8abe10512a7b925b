// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Any bytes at all into the bitmap header rewrite: it must never read or
// write outside the file, and a header it rewrites is one Qt's reader knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pictures/BitmapHeader.h"

using namespace darken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> file(data, data + size);
    rewriteBitmapHeader(file);
    if (file.size() != size) {
        // A file rewritten whole has the 108-byte header.
        const std::uint32_t headerBytes = file[14] | file[15] << 8 | file[16] << 16 | std::uint32_t{file[17]} << 24;
        if (file.size() < 14 + 108 || headerBytes != 108 || file[0] != 'B' || file[1] != 'M')
            std::abort();
    }
    return 0;
}
