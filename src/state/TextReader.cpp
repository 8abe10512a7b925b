// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/TextReader.h"

#include <cstring>

namespace darken {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfFile = 26;

bool isBlank(char c)
{
    // The cast keeps bytes from 128 up, such as those of Shift-JIS text, from turning negative
    // where char is signed and so counting as blank. CR and LF do count, which lets readInteger
    // cross lines.
    return static_cast<unsigned char>(c) <= 32;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        // Checked before the shift, which would push a used top digit out: FFFFFFFF passes, a
        // ninth digit after it does not, and leading zeros do no harm.
        if (d < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    // The bits are taken as they are, so $FFFFFFFF gives -1.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A sign with nothing after it is not a number.
    if (text.empty())
        return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value; stopping
    // there also keeps the accumulator from overflowing on long tokens.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> parseIntegerToken(std::string_view token)
{
    // A sign ahead of the $ sends the token to parseDecimal, which refuses it.
    if (!token.empty() && token[0] == '$')
        return parseHex(token.substr(1));
    return parseDecimal(token);
}

} // namespace

TextReader::TextReader(std::string_view bytes) : data_(bytes)
{
    // An empty view may hold a null pointer, which memchr must not be given.
    if (data_.empty())
        return;
    if (const void* eof = std::memchr(data_.data(), kEndOfFile, data_.size()))
        data_ = data_.substr(0, static_cast<const char*>(eof) - data_.data());
}

std::string TextReader::readText()
{
    const std::size_t start = pos_;
    const std::size_t cr = data_.find(kCR, start);
    // pos_ stays on the CR for skipLine to pass. It never goes beyond data_.size(), since substr
    // throws for a start past the end.
    pos_ = cr == std::string_view::npos ? data_.size() : cr;
    return std::string(data_.substr(start, pos_ - start));
}

std::optional<std::int32_t> TextReader::readInteger()
{
    while (pos_ < data_.size() && isBlank(data_[pos_]))
        ++pos_;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && pos_ - start < kTokenBytesUsed && !isBlank(data_[pos_]))
        ++pos_;
    // Bytes of a longer token stay unread; skipLine passes over them.
    if (pos_ == start)
        return 0; // only at the end of the data
    return parseIntegerToken(data_.substr(start, pos_ - start));
}

void TextReader::skipLine()
{
    // A lone LF does not end the search: once 12 is read from "12\n34\r\n", the 34 is skipped as
    // well.
    const std::size_t cr = data_.find(kCR, pos_);
    if (cr == std::string_view::npos) {
        pos_ = data_.size();
        return;
    }
    pos_ = cr + 1;
    if (pos_ < data_.size() && data_[pos_] == kLF)
        ++pos_;
}

} // namespace darken
