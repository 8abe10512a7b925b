// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/TextReader.h"

#include <cstring>
#include <memory>
#include <utility>

namespace darken {

namespace {

// Each reader gets its bytes through more(), which refills the window once pos_ has reached size_.
// Text is read up to a CR and stops on it. Only skipLine steps over that CR, so a second readText
// without skipLine in between gives an empty string. Integers are first gathered into a small
// token, then judged by the parse helpers. A Ctrl-Z cuts the window short through endAt, after
// which every read finds the end.
constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfFile = 26;

bool isBlank(char c)
{
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would count as
    // blanks.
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
        // Tested before the shift, while the top four bits must still be free: $FFFFFFFF passes
        // and gives -1, $100000000 is refused at its ninth digit.
        if (d < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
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
    // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> parseIntegerToken(std::string_view token)
{
    if (!token.empty() && token[0] == '$')
        return parseHex(token.substr(1));
    return parseDecimal(token);
}

} // namespace

// With ended_ set from the start, more() never calls the empty source_. The bytes are not copied
// and must outlive the reader.
TextReader::TextReader(std::string_view bytes)
    : window_(bytes.data()), size_(bytes.size()), ended_(true)
{
}

TextReader::TextReader(Source source) : source_(std::move(source)) {}

bool TextReader::more()
{
    if (pos_ < size_)
        return true;
    if (ended_)
        return false;
    // Left unset: zeroing it would make the whole buffer resident for a
    // save of a few kilobytes, and the game's heap keeps those pages after
    // the load.
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(kBufferBytes);
    // The old window is counted before pos_ returns to 0, so consumed() stays right even if the
    // source throws.
    before_ += size_;
    pos_ = 0;
    size_ = 0;
    window_ = buffer_.get();
    size_ = source_(buffer_.get(), kBufferBytes);
    if (size_ == 0)
        ended_ = true;
    return size_ > 0;
}

void TextReader::endAt(std::size_t pos)
{
    size_ = pos;
    ended_ = true;
}

void TextReader::passToLineEnd(std::string* text)
{
    while (more()) {
        const char* here = window_ + pos_;
        const std::size_t left = size_ - pos_;
        const void* cr = std::memchr(here, kCR, left);
        std::size_t upTo = cr ? static_cast<const char*>(cr) - here : left;
        // Searched only up to the CR, so a Ctrl-Z on a later line does not end the data yet.
        const void* eof = std::memchr(here, kEndOfFile, upTo);
        if (eof) {
            upTo = static_cast<const char*>(eof) - here;
            endAt(pos_ + upTo);
        }
        if (text)
            text->append(here, upTo);
        pos_ += upTo;
        if (cr && !eof)
            return;
    }
}

std::string TextReader::readText()
{
    std::string text;
    passToLineEnd(&text);
    return text;
}

void TextReader::skipText()
{
    passToLineEnd(nullptr);
}

std::optional<std::int32_t> TextReader::readInteger()
{
    for (;;) {
        if (!more())
            return 0; // only at the end of the data
        const char c = window_[pos_];
        if (c == kEndOfFile) {
            endAt(pos_);
            return 0;
        }
        if (!isBlank(c))
            break;
        ++pos_;
    }
    // Bytes of a longer token stay unread; skipLine passes over them.
    char token[kTokenBytesUsed];
    std::size_t length = 0;
    // The length is tested first, so a full token does not cause a refill.
    while (length < kTokenBytesUsed && more()) {
        const char c = window_[pos_];
        if (c == kEndOfFile) {
            endAt(pos_);
            break;
        }
        if (isBlank(c))
            break;
        token[length++] = c;
        ++pos_;
    }
    return parseIntegerToken(std::string_view(token, length));
}

void TextReader::skipLine()
{
    passToLineEnd(nullptr);
    if (!more())
        return;
    ++pos_; // the CR
    // more() may refill here, which keeps a CR and LF split between two windows as one line end.
    if (more() && window_[pos_] == kLF)
        ++pos_;
}

} // namespace darken
