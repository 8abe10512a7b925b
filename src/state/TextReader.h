// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darken {

// Reads the fields of a save file from its bytes, line by line, the way the
// game's text files have always been read:
// - a line ends at CR; one LF right after that CR belongs to the line end,
//   while an LF on its own is an ordinary byte;
// - a byte 26 (Ctrl-Z) ends the data;
// - past the end a text reads empty and an integer 0.
// Every call moves forward only, so a whole file is read in linear time.
class TextReader {
public:
    explicit TextReader(std::string_view bytes);

    // Every byte up to the next CR or the end.
    std::string readText();

    // Skips bytes <= 32, across lines too. Then takes the token up to the
    // next byte <= 32 and judges only its first 32 bytes: [+-]digits within
    // the signed 32-bit range, or $hexdigits that fit 32 bits as a bit
    // pattern. Gives nullopt when those bytes are not such a number.
    std::optional<std::int32_t> readInteger();

    // The rest of the current line, through its CR and one LF after it.
    void skipLine();

    static constexpr std::size_t kTokenBytesUsed = 32;

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

} // namespace darken
