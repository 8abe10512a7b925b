// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace darken {

// Reads the fields of a save file, line by line, the way the game's text
// files have always been read:
// - a line ends at CR; one LF right after that CR belongs to the line end,
//   while an LF on its own is an ordinary byte;
// - a byte 26 (Ctrl-Z) ends the data;
// - past the end a text reads empty and an integer 0.
// The bytes come from memory or from a source, through one buffer that is
// filled only when a field needs more. What the rules pass over (blanks
// before a number, the rest of a line) is never kept, and nothing is asked
// of the source past the last byte a field needed.
class TextReader {
public:
    // Fills up to `size` bytes of `buffer` and gives their count; 0 at the
    // end of the file. It may throw, which ends the reading.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit TextReader(std::string_view bytes);
    explicit TextReader(Source source);

    // Every byte up to the next CR or the end.
    std::string readText();
    // The same bytes, passed over and not kept.
    void skipText();

    // Skips bytes <= 32, across lines too. Then takes the token up to the
    // next byte <= 32 and judges only its first 32 bytes: [+-]digits within
    // the signed 32-bit range, or $hexdigits that fit 32 bits as a bit
    // pattern. Gives nullopt when those bytes are not such a number.
    std::optional<std::int32_t> readInteger();

    // The rest of the current line, through its CR and one LF after it.
    void skipLine();

    // How many bytes from the start the fields and line ends have taken.
    std::uint64_t consumed() const { return before_ + pos_; }

    static constexpr std::size_t kTokenBytesUsed = 32;
    static constexpr std::size_t kBufferBytes = 64 * 1024;

private:
    // True when a byte is there at pos_, filling the buffer if need be.
    bool more();
    // Takes the bytes up to the next CR, the end or a Ctrl-Z, into `text`
    // unless it is null, and stops before that CR.
    void passToLineEnd(std::string* text);
    // The data ends at `pos` of the window: a Ctrl-Z stands there.
    void endAt(std::size_t pos);

    Source source_;
    std::unique_ptr<char[]> buffer_;
    const char* window_ = nullptr; // the bytes at hand
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::uint64_t before_ = 0; // bytes before the window
    bool ended_ = false;
};

} // namespace darken
