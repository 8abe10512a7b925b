#include "platform_base/BitmapHeader.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform_base/LittleEndian.h"

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
// Offsets in the file, from its start.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelsAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kMasksAt = 54; // red, green, blue, alpha, 4 bytes each

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kV2HeaderBytes = 52;
constexpr std::uint32_t kV3HeaderBytes = 56;
constexpr std::uint32_t kV4HeaderBytes = 108;
constexpr std::uint32_t kV5HeaderBytes = 124;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// The colour space of the 108-byte header: the pixels are taken as sRGB, as
// a header without one is.
constexpr std::size_t kColourSpaceAt = 56; // in the header
constexpr std::uint32_t kSrgb = 0x73524742;

// How many masks a header of this size holds itself.
std::size_t masksInHeader(std::uint32_t headerBytes)
{
    return headerBytes <= kInfoHeaderBytes ? 0 : std::min<std::size_t>((headerBytes - kInfoHeaderBytes) / 4, 4);
}

// How many masks the compression calls for; a header too short for them is
// followed by those it lacks.
std::size_t masksOfCompression(std::uint32_t compression)
{
    return compression == kAlphaBitFields ? 4 : compression == kBitFields ? 3 : 0;
}

} // namespace

bool rewriteBitmapHeader(std::vector<std::uint8_t>& file)
{
    if (file.size() < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return true;
    const std::uint32_t headerBytes = readLe32(file, kHeaderSizeAt);
    if (headerBytes != kInfoHeaderBytes && headerBytes != kV2HeaderBytes && headerBytes != kV3HeaderBytes &&
        headerBytes != kV4HeaderBytes && headerBytes != kV5HeaderBytes)
        return true;
    const std::uint16_t bitCount = readLe16(file, kBitCountAt);
    const std::uint32_t compression = readLe32(file, kCompressionAt);
    const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
    const bool fields24 = bitCount == 24 && bitFields;
    const bool shortBitFieldHeader = headerBytes == kV2HeaderBytes || headerBytes == kV3HeaderBytes;
    if (!shortBitFieldHeader && compression != kAlphaBitFields && !fields24)
        return true;

    const std::size_t masks = std::max(masksInHeader(headerBytes), masksOfCompression(compression));
    const std::size_t masksEnd = kMasksAt + 4 * masks;
    if (file.size() < std::max<std::size_t>(masksEnd, kFileHeaderBytes + headerBytes))
        return true; // cut short: the reader refuses it
    std::uint32_t mask[4] = {};
    for (std::size_t i = 0; i < masks; ++i)
        mask[i] = readLe32(file, kMasksAt + 4 * i);

    std::uint32_t newCompression = compression == kAlphaBitFields ? kBitFields : compression;
    if (fields24) {
        if (mask[0] != 0xFF0000 || mask[1] != 0xFF00 || mask[2] != 0xFF || mask[3] != 0)
            return false;
        newCompression = kRgb;
        std::fill(std::begin(mask), std::end(mask), 0);
    }

    if (headerBytes >= kV4HeaderBytes) {
        // The reader knows this header; only the compression was new to it.
        writeLe32(file, kCompressionAt, newCompression);
        return true;
    }

    // The masks that followed the old header now lie inside the new one,
    // and everything after them moves by the difference.
    const std::size_t oldEnd = std::max<std::size_t>(kFileHeaderBytes + headerBytes, masksEnd);
    std::vector<std::uint8_t> out(file.begin(), file.begin() + kFileHeaderBytes + kInfoHeaderBytes);
    out.resize(kFileHeaderBytes + kV4HeaderBytes, 0);
    writeLe32(out, kHeaderSizeAt, kV4HeaderBytes);
    writeLe32(out, kCompressionAt, newCompression);
    for (std::size_t i = 0; i < 4; ++i)
        writeLe32(out, kMasksAt + 4 * i, mask[i]);
    writeLe32(out, kHeaderSizeAt + kColourSpaceAt, kSrgb);
    out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(oldEnd), file.end());

    const std::size_t newEnd = kFileHeaderBytes + kV4HeaderBytes;
    // An offset into the headers is bogus; the reader then reads the pixels
    // right after them, and does so still.
    if (const std::uint32_t pixels = readLe32(file, kPixelsAt); pixels >= oldEnd)
        writeLe32(out, kPixelsAt, static_cast<std::uint32_t>(pixels + (newEnd - oldEnd)));
    writeLe32(out, kFileSizeAt, static_cast<std::uint32_t>(out.size()));
    file = std::move(out);
    return true;
}
