// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "base/Translatable.h"

namespace darken {

// Walks the text once and appends each value straight to the output, so inserted bytes are never
// scanned for places.
std::string withValues(std::string_view text, const std::vector<std::string>& values)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%0" stops before the subtraction, which would wrap below zero.
        const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                           std::size_t(text[i + 1] - '1') < values.size();
        if (place)
            out += values[std::size_t(text[++i] - '1')];
        else
            out += text[i];
    }
    return out;
}

} // namespace darken
