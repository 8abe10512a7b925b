// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Arbitrary bytes as dat/my.dat and dat/name.dat. Beyond not crashing, the
// record read from any input must survive a save and a load unchanged:
// the written form has to say exactly what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/FileError.h"
#include "state/SaveFormat.h"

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
