// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Arbitrary bytes as dat/my.dat and dat/name.dat. Beyond not crashing, the
// record read from any input must survive a save and a load unchanged:
// the written form has to say exactly what was read. Read in pieces, as
// from a file, the bytes must give what they give in one piece.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "state/FileError.h"
#include "state/SaveFormat.h"
#include "state/TextReader.h"

using namespace darken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Progress state;
    setStartupDefaults(state);
    try {
        parseProgress(bytes, state);
    } catch (const FileError&) {
        // A bad number stops the load; what was read so far must still save.
    }

    Progress inPieces;
    setStartupDefaults(inPieces);
    const std::size_t piece = size > 0 ? 1 + data[0] % 61 : 1;
    std::size_t given = 0;
    TextReader in([&](char* buffer, std::size_t room) {
        const std::size_t n = std::min({room, piece, size - given});
        std::memcpy(buffer, data + given, n);
        given += n;
        return n;
    });
    readProgress(in, inPieces);
    if (!(inPieces == state))
        std::abort();

    const std::string written = formatProgress(state);
    Progress again;
    parseProgress(written, again);
    if (!(again == state) || formatProgress(again) != written)
        std::abort();

    NameList names;
    parseNameList(bytes, names);
    for (const auto& name : names)
        if (name.find_first_of("\r\x1A") != std::string::npos)
            std::abort();
    return 0;
}
