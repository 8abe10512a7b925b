// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "pictures/BitmapHeader.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "base/LittleEndian.h"

namespace darken {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
// Offsets in the file, from its start.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelsAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kImageBytesAt = 34;
constexpr std::size_t kColoursUsedAt = 46;
constexpr std::size_t kColoursImportantAt = 50;
constexpr std::size_t kMasksAt = 54; // red, green, blue, alpha, 4 bytes each

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kV2HeaderBytes = 52;
constexpr std::uint32_t kV3HeaderBytes = 56;
constexpr std::uint32_t kV4HeaderBytes = 108;
constexpr std::uint32_t kV5HeaderBytes = 124;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// The colour space field of the 108-byte header. It is set to sRGB, which
// is what a header without the field means.
constexpr std::size_t kColourSpaceAt = 56; // in the header
constexpr std::uint32_t kSrgb = 0x73524742;

// How many masks a header of this size holds itself.
std::size_t masksInHeader(std::uint32_t headerBytes)
{
    return headerBytes <= kInfoHeaderBytes ? 0 : std::min<std::size_t>((headerBytes - kInfoHeaderBytes) / 4, 4);
}

// How many masks the compression calls for. When the header is too short
// for them, the missing masks follow it.
std::size_t masksOfCompression(std::uint32_t compression)
{
    return compression == kAlphaBitFields ? 4 : compression == kBitFields ? 3 : 0;
}

// The masks of 8-bit fields, and of the 5-5-5 pixels of plain 16 bits.
constexpr std::uint32_t kArgbMasks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
constexpr std::uint32_t kRgb555Masks[4] = {0x7C00, 0x03E0, 0x001F, 0};

std::int32_t readSigned32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(readLe32(b, at));
}

// The headers of a file and where its pixels start, as Qt's reader finds
// them.
struct Layout {
    std::uint32_t headerBytes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t mask[4] = {}; // red, green, blue, alpha
    std::size_t headersEnd;     // after the header and the masks that follow it
    std::size_t pixels;
    std::size_t width, rows;
};

// The file with the 108-byte header in place of its old headers, which end
// at `headersEnd`. The new header holds `bitCount`, `compression`, `mask`
// and the colour space sRGB. Given `pixels`, they follow the header.
// Without them, the rest of the old file follows, and the pixel offset
// grows by as much as the header did.
std::vector<std::uint8_t> withV4Header(const std::vector<std::uint8_t>& file, const Layout& l,
                                       std::uint16_t bitCount, std::uint32_t compression,
                                       const std::uint32_t (&mask)[4], const std::vector<std::uint8_t>* pixels)
{
    const std::size_t newEnd = kFileHeaderBytes + kV4HeaderBytes;
    const auto rest = pixels ? pixels->begin() : file.begin() + static_cast<std::ptrdiff_t>(l.headersEnd);
    const auto restEnd = pixels ? pixels->end() : file.end();
    // Made at its full size at once, because GCC 12 warns of a false
    // overflow in an insert after the header.
    std::vector<std::uint8_t> out(newEnd + static_cast<std::size_t>(restEnd - rest), 0);
    std::copy(file.begin(), file.begin() + kFileHeaderBytes + kInfoHeaderBytes, out.begin());
    std::copy(rest, restEnd, out.begin() + newEnd);
    writeLe32(out, kHeaderSizeAt, kV4HeaderBytes);
    out[kBitCountAt] = static_cast<std::uint8_t>(bitCount);
    out[kBitCountAt + 1] = static_cast<std::uint8_t>(bitCount >> 8);
    writeLe32(out, kCompressionAt, compression);
    for (std::size_t i = 0; i < 4; ++i)
        writeLe32(out, kMasksAt + 4 * i, mask[i]);
    writeLe32(out, kHeaderSizeAt + kColourSpaceAt, kSrgb);
    if (pixels) {
        // The colour table some writers add to 16-bit pictures is not needed.
        writeLe32(out, kImageBytesAt, static_cast<std::uint32_t>(pixels->size()));
        writeLe32(out, kColoursUsedAt, 0);
        writeLe32(out, kColoursImportantAt, 0);
        writeLe32(out, kPixelsAt, static_cast<std::uint32_t>(newEnd));
    } else if (const std::uint32_t at = readLe32(file, kPixelsAt); at >= l.headersEnd) {
        // An offset into the headers is bogus, and the reader then takes the
        // pixels from right after them. Such an offset stays as it is, so
        // the reader still does.
        writeLe32(out, kPixelsAt, static_cast<std::uint32_t>(at + (newEnd - l.headersEnd)));
    }
    writeLe32(out, kFileSizeAt, static_cast<std::uint32_t>(out.size()));
    return out;
}

// Whether any pixel of a 32-bit picture has a fourth byte that is not 0.
bool anyFourthByte(const std::vector<std::uint8_t>& file, const Layout& l)
{
    const std::uint64_t end = std::min<std::uint64_t>(file.size(), l.pixels + std::uint64_t{l.rows} * l.width * 4);
    for (std::uint64_t at = l.pixels + 3; at < end; at += 4)
        if (file[at] != 0)
            return true;
    return false;
}

// A field scaled exactly to 8 bits. A missing field gives `none`: 255 for
// alpha, so that a picture without an alpha field is opaque.
std::uint8_t field(std::uint32_t pixel, std::uint32_t mask, std::uint8_t none)
{
    if (mask == 0)
        return none;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t v = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((std::uint64_t{v} * 255 + max / 2) / max);
}

// The pixels of a 16-bit picture as 32-bit ones with 8-bit fields, in the
// same row order; none when the file does not hold them all.
std::optional<std::vector<std::uint8_t>> widened16(const std::vector<std::uint8_t>& file, const Layout& l)
{
    const std::uint64_t rowBytes = (std::uint64_t{l.width} * 2 + 3) / 4 * 4;
    if (l.pixels > file.size() || rowBytes * l.rows > file.size() - l.pixels)
        return std::nullopt;
    std::vector<std::uint8_t> out(l.width * l.rows * 4);
    std::uint8_t* to = out.data();
    for (std::size_t y = 0; y < l.rows; ++y) {
        const std::uint8_t* from = file.data() + l.pixels + y * rowBytes;
        for (std::size_t x = 0; x < l.width; ++x, from += 2) {
            const std::uint32_t pixel = from[0] | std::uint32_t{from[1]} << 8;
            *to++ = field(pixel, l.mask[2], 0);
            *to++ = field(pixel, l.mask[1], 0);
            *to++ = field(pixel, l.mask[0], 0);
            *to++ = field(pixel, l.mask[3], 255);
        }
    }
    return out;
}

// What the rewrite needs to know of the pixels. All but `plain` are kinds
// that Qt's reader misreads.
struct PixelKind {
    bool plain;    // no masks
    bool fields24; // 24 bits with masks
    bool pixels16;
    bool pixels32; // 32 bits without masks
};

PixelKind kindOf(const Layout& l)
{
    const bool bitFields = l.compression == kBitFields || l.compression == kAlphaBitFields;
    const bool plain = l.compression == kRgb;
    return {plain, l.bitCount == 24 && bitFields, l.bitCount == 16 && (plain || bitFields),
            l.bitCount == 32 && plain};
}

// The headers of a file that needs rewriting; nothing for one the reader
// takes as it is, or refuses anyway.
std::optional<Layout> layoutToRewrite(const std::vector<std::uint8_t>& file)
{
    if (file.size() < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    Layout l;
    l.headerBytes = readLe32(file, kHeaderSizeAt);
    if (l.headerBytes != kInfoHeaderBytes && l.headerBytes != kV2HeaderBytes && l.headerBytes != kV3HeaderBytes &&
        l.headerBytes != kV4HeaderBytes && l.headerBytes != kV5HeaderBytes)
        return std::nullopt;
    l.bitCount = readLe16(file, kBitCountAt);
    l.compression = readLe32(file, kCompressionAt);
    const PixelKind kind = kindOf(l);
    const bool shortBitFieldHeader = l.headerBytes == kV2HeaderBytes || l.headerBytes == kV3HeaderBytes;
    if (!shortBitFieldHeader && l.compression != kAlphaBitFields && !kind.fields24 && !kind.pixels16 &&
        !kind.pixels32)
        return std::nullopt;

    const std::size_t masks = kind.plain ? masksInHeader(l.headerBytes)
                                         : std::max(masksInHeader(l.headerBytes), masksOfCompression(l.compression));
    const std::size_t masksEnd = kMasksAt + 4 * masks;
    if (file.size() < std::max<std::size_t>(masksEnd, kFileHeaderBytes + l.headerBytes))
        return std::nullopt; // cut short: the reader refuses it
    l.headersEnd = std::max<std::size_t>(kFileHeaderBytes + l.headerBytes, masksEnd);
    if (!kind.plain)
        for (std::size_t i = 0; i < masks; ++i)
            l.mask[i] = readLe32(file, kMasksAt + 4 * i);
    const std::uint32_t pixelsAt = readLe32(file, kPixelsAt);
    l.pixels = pixelsAt >= l.headersEnd ? pixelsAt : l.headersEnd;
    const std::int32_t width = readSigned32(file, kWidthAt), height = readSigned32(file, kHeightAt);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt; // the reader refuses it
    l.width = static_cast<std::size_t>(width);
    l.rows = static_cast<std::size_t>(height < 0 ? -height : height);
    return l;
}

} // namespace

bool rewriteBitmapHeader(std::vector<std::uint8_t>& file)
{
    std::optional<Layout> found = layoutToRewrite(file);
    if (!found)
        return true;
    Layout& l = *found;
    const PixelKind kind = kindOf(l);

    if (kind.pixels16) {
        // Qt's reader scales a field by 256 / (max + 1), so 5 bits reach only
        // 248 and a set 1-bit alpha only 128. The pixels are widened here
        // instead.
        if (kind.plain)
            std::copy(std::begin(kRgb555Masks), std::end(kRgb555Masks), l.mask);
        const auto pixels = widened16(file, l);
        if (!pixels)
            return true; // cut short: the reader decides
        const std::uint32_t mask[4] = {kArgbMasks[0], kArgbMasks[1], kArgbMasks[2], l.mask[3] ? kArgbMasks[3] : 0};
        file = withV4Header(file, l, 32, kBitFields, mask, &*pixels);
        return true;
    }

    std::uint32_t newCompression = l.compression == kAlphaBitFields ? kBitFields : l.compression;
    if (kind.fields24) {
        if (l.mask[0] != 0xFF0000 || l.mask[1] != 0xFF00 || l.mask[2] != 0xFF || l.mask[3] != 0)
            return false;
        newCompression = kRgb;
        std::fill(std::begin(l.mask), std::end(l.mask), 0);
    }
    if (kind.pixels32) {
        // If any pixel's fourth byte is not 0, the fourth bytes are alpha, as
        // the tools that write them mean. If all are 0, the picture is
        // opaque, as Windows shows it. Qt's reader would take the alpha mask
        // of a longer header instead.
        const bool alpha = anyFourthByte(file, l);
        if (!alpha && l.headerBytes < kV4HeaderBytes)
            return true;
        newCompression = kBitFields;
        std::copy(std::begin(kArgbMasks), std::end(kArgbMasks), l.mask);
        if (!alpha)
            l.mask[3] = 0;
    }

    if (l.headerBytes >= kV4HeaderBytes) {
        // The reader knows this header, so only the compression and the
        // masks change.
        writeLe32(file, kCompressionAt, newCompression);
        for (std::size_t i = 0; i < 4; ++i)
            writeLe32(file, kMasksAt + 4 * i, l.mask[i]);
        return true;
    }
    // The masks that followed the old header now lie inside the new one,
    // and everything after them moves by the difference.
    file = withV4Header(file, l, l.bitCount, newCompression, l.mask, nullptr);
    return true;
}


} // namespace darken
