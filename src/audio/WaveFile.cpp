// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/WaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/LittleEndian.h"
#include "files/RegularFile.h"

namespace darken {

namespace {

constexpr std::uint16_t kFormatTagPcm = 1;
constexpr std::uint16_t kFormatTagExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
// The extensible form adds its size, the valid bits, the speaker mask and
// the sub-format, a GUID whose first two bytes are a format tag.
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kValidBitsAt = 18;
constexpr std::size_t kSubFormatAt = 24;

// A sub-format GUID is a format tag in its first field and one of two
// fixed tails: the one of Microsoft's PCM family, or the one of Ambisonic
// B-format, whose channels are the components of a sound field rather
// than speakers.
struct GuidTail {
    std::uint16_t data2, data3;
    std::uint8_t data4[8];
    bool ambisonic;
};
constexpr GuidTail kGuidTails[] = {
    {0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}, false},
    {0x0721, 0x11D3, {0x86, 0x44, 0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00}, true},
};
// No sound effect has fewer valid bits than this in a wider room.
constexpr std::uint16_t kMinValidBits = 12;

// Chunk ids that writers put into wave files. They tell where a chunk
// starts when a writer left out the padding byte after an odd-sized chunk.
constexpr const char* kKnownChunkIds[] = {"fmt ", "data", "LIST", "fact", "cue ", "smpl", "inst", "bext",
                                          "JUNK", "junk", "PAD ", "id3 ", "ID3 ", "iXML", "acid", "plst",
                                          "DISP", "cart", "PEAK", "umid", "afsp", "FLLR", "regn"};

bool hasTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

// Reads the file's fields in its byte order.
struct Fields {
    std::span<const std::uint8_t> b;
    bool bigEndian;

    std::uint16_t u16(std::size_t at) const { return bigEndian ? readBe16(b, at) : readLe16(b, at); }
    std::uint32_t u32(std::size_t at) const { return bigEndian ? readBe32(b, at) : readLe32(b, at); }
};

struct Chunk {
    std::size_t body;
    std::size_t size;
};

[[noreturn]] void notPcm(const std::string& what)
{
    throw WaveFormatError("The wave file is not PCM (" + what + ")");
}

struct SubFormat {
    std::uint16_t tag;
    bool ambisonic;
};

// The GUID's fields as one byte order has them.
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2, data3;
};

std::optional<SubFormat> subFormatIn(std::span<const std::uint8_t> b, std::size_t at, Guid g)
{
    if (g.data1 > 0xFFFF)
        return std::nullopt;
    for (const GuidTail& tail : kGuidTails)
        if (g.data2 == tail.data2 && g.data3 == tail.data3 &&
            std::equal(std::begin(tail.data4), std::end(tail.data4), b.begin() + at + 8))
            return SubFormat{static_cast<std::uint16_t>(g.data1), tail.ambisonic};
    return std::nullopt;
}

// The format tag that an extensible format chunk stands for.
SubFormat subFormatOf(const Fields& f, Chunk fmt)
{
    if (fmt.size < kExtensibleFormatBytes)
        throw WaveFormatError("The extensible format chunk of the wave file is too short");
    const std::size_t at = fmt.body + kSubFormatAt;
    const std::span<const std::uint8_t> b = f.b;
    // The GUID's first three fields are in the file's byte order. Some RIFX
    // writers instead put only the tag big-endian and copy the rest of the
    // bytes as a little-endian file has them.
    std::optional<SubFormat> sub =
        subFormatIn(b, at, {f.u32(at), f.u16(at + 4), f.u16(at + 6)});
    if (!sub && f.bigEndian)
        sub = subFormatIn(b, at,
                          {readBe16(b, at) | std::uint32_t{readLe16(b, at + 2)} << 16, readLe16(b, at + 4),
                           readLe16(b, at + 6)});
    if (!sub)
        notPcm("format tag 65534, unknown sub-format");
    return *sub;
}

PcmFormat checkFormat(const Fields& b, Chunk fmt)
{
    if (fmt.size < kPcmFormatBytes)
        throw WaveFormatError("The format chunk of the wave file is too short");
    const std::uint16_t tag = b.u16(fmt.body);
    const bool extensible = tag == kFormatTagExtensible;
    PcmFormat f;
    bool ambisonic = false;
    if (extensible) {
        // The samples of extensible PCM are laid out as those of plain PCM.
        // The speaker mask changes nothing we play, because the converter
        // chooses the down-mix.
        const SubFormat sub = subFormatOf(b, fmt);
        if (sub.tag != kFormatTagPcm)
            notPcm(std::string("format tag 65534, ") + (sub.ambisonic ? "Ambisonic B-format " : "") +
                   "sub-format " + std::to_string(sub.tag));
        ambisonic = sub.ambisonic;
    } else if (tag != kFormatTagPcm) {
        notPcm("format tag " + std::to_string(tag));
    }
    // Byte rate and block align are not trusted: they are derived values,
    // and the channel count and width alone give the layout of the samples.
    f.bigEndian = b.bigEndian;
    f.channels = b.u16(fmt.body + 2);
    f.sampleRate = b.u32(fmt.body + 4);
    const std::uint16_t bits = b.u16(fmt.body + 14);
    // In a plain header, a bit count that is not a multiple of 8 gives the
    // valid bits of the next wider room. The extensible form gives both.
    const bool room = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!room && (extensible || bits < kMinValidBits || bits > 32))
        throw WaveFormatError("The wave file has " + std::to_string(bits) +
                              " bits per sample; only 8, 16, 24 and 32 are supported, or 12 to 32 in a wider room");
    f.bitsPerSample = static_cast<std::uint16_t>((bits + 7) / 8 * 8);
    f.validBits = bits;
    if (extensible) {
        // 0 is what some writers put for "all of them".
        if (const std::uint16_t valid = b.u16(fmt.body + kValidBitsAt); valid != 0) {
            if (valid > bits || (valid < bits && valid < kMinValidBits))
                throw WaveFormatError("The wave file has " + std::to_string(valid) + " valid bits in " +
                                      std::to_string(bits) + "-bit samples; only 12 up to the samples' width are supported");
            f.validBits = valid;
        }
    }
    if (f.channels < 1 || f.channels > kMaxWaveChannels)
        throw WaveFormatError("The wave file has " + std::to_string(f.channels) + " channels; only 1 to " +
                              std::to_string(kMaxWaveChannels) + " are supported");
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
        throw WaveFormatError("The sample rate of the wave file (" + std::to_string(f.sampleRate) +
                              " Hz) is outside " + std::to_string(kMinSampleRate) + " to " +
                              std::to_string(kMaxSampleRate) + " Hz");
    // A field needs W, X and Y at least. A file of one or two channels
    // marked B-format holds speakers after all: those seen so far are
    // plain stereo recordings, and common players play them so.
    f.ambisonic = ambisonic && f.channels >= 3;
    return f;
}

bool knownChunkAt(std::span<const std::uint8_t> b, std::size_t at, std::size_t end)
{
    if (end - at < 4)
        return false;
    return std::any_of(std::begin(kKnownChunkIds), std::end(kKnownChunkIds),
                       [&](const char* id) { return hasTag(b, at, id); });
}

// What a walk over the chunks found, or why it failed.
struct Walk {
    std::optional<Chunk> fmt, data;
    bool dataCut = false; // the data chunk ran past the end
    std::string error;
};

Walk walkChunks(const Fields& f, std::size_t end)
{
    const std::span<const std::uint8_t> b = f.b;
    Walk w;
    std::size_t pos = kRiffHeaderBytes;
    while (pos < end) {
        // Once both are found whole, nothing after them is needed, so a
        // damaged chunk there (often metadata written last) does not cost
        // the sound.
        const bool haveBoth = w.fmt && w.data;
        if (end - pos < kChunkHeaderBytes) {
            if (!haveBoth)
                w.error = "A chunk header of the wave file is cut short";
            break;
        }
        const Chunk chunk{pos + kChunkHeaderBytes, f.u32(pos + 4)};
        const bool isData = !w.data && hasTag(b, pos, "data");
        if (chunk.size > end - chunk.body) {
            // Samples cut off at the end of the file still play as far as
            // they go.
            if (isData) {
                w.data = Chunk{chunk.body, end - chunk.body};
                w.dataCut = true;
            } else if (!haveBoth) {
                w.error = "A chunk of the wave file points past its end";
            }
            break;
        }
        std::size_t next = chunk.body + chunk.size;
        // An odd-sized chunk is followed by one padding byte. Missing it
        // would read every later chunk header one byte off. Some writers
        // never pad, so the byte counts as missing where a known chunk id
        // follows without it and none follows with it. A chunk that ends the
        // form without the byte is whole.
        if (chunk.size % 2 != 0 && next < end &&
            (knownChunkAt(b, next + 1, end) || !knownChunkAt(b, next, end)))
            ++next;
        if (!w.fmt && hasTag(b, pos, "fmt "))
            w.fmt = chunk;
        else if (isData)
            w.data = chunk;
        pos = next;
    }
    return w;
}

// The chunks of the RIFF form. A RIFF size of 0 (from a writer that
// streamed) or one smaller than the chunks that follow is ignored when the
// format and the whole data lie in the file. Otherwise bytes after the RIFF
// form are not part of the wave and are ignored. A RIFF size past the end
// of the file means the file's end, as a copy cut short leaves it.
Walk chunksOf(const Fields& fields, std::size_t fileSize)
{
    const std::uint64_t formEnd = std::uint64_t{8} + fields.u32(4);
    Walk walk;
    if (formEnd < fileSize) {
        walk = walkChunks(fields, fileSize);
        if (!walk.error.empty() || !walk.fmt || !walk.data || walk.dataCut)
            walk = {};
    }
    if (!walk.fmt) {
        // The RIFF size counts the form type, so it is at least 4.
        if (formEnd < kRiffHeaderBytes)
            throw WaveFormatError("The file is not a RIFF WAVE file");
        walk = walkChunks(fields, static_cast<std::size_t>(std::min<std::uint64_t>(formEnd, fileSize)));
    }
    if (!walk.error.empty())
        throw WaveFormatError(walk.error);
    return walk;
}

// Where the samples are and how they are laid out.
PcmLayout layoutOf(const Fields& fields, const Walk& walk)
{
    if (!walk.fmt)
        throw WaveFormatError("The wave file has no format chunk");
    PcmLayout layout;
    layout.format = checkFormat(fields, *walk.fmt);
    const std::optional<Chunk>& data = walk.data;
    if (!data)
        throw WaveFormatError("The wave file has no data chunk");
    if (data->size == 0)
        throw WaveFormatError("The data chunk of the wave file is empty");
    // A partial frame at the end is dropped, as a cut-off copy leaves one.
    const std::size_t frames = data->size / layout.format.frameBytes();
    if (frames == 0)
        throw WaveFormatError("The data chunk of the wave file holds less than one sample frame");
    layout.dataOffset = data->body;
    layout.dataBytes = frames * layout.format.frameBytes();
    if (frames / layout.format.sampleRate >= kMaxWaveSeconds)
        throw WaveFormatError("The wave file is longer than " + std::to_string(kMaxWaveSeconds) +
                              " seconds");
    return layout;
}

} // namespace

PcmLayout parseWave(std::span<const std::uint8_t> b)
{
    if (b.size() < kRiffHeaderBytes || !(hasTag(b, 0, "RIFF") || hasTag(b, 0, "RIFX")) || !hasTag(b, 8, "WAVE"))
        throw WaveFormatError("The file is not a RIFF WAVE file");
    const Fields fields{b, hasTag(b, 0, "RIFX")};
    return layoutOf(fields, chunksOf(fields, b.size()));
}

std::vector<std::uint8_t> readWaveFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (const int err = readRegularFile(path, kMaxWaveFileBytes, bytes)) {
        if (err == EFBIG)
            throw WaveFormatError("The wave file " + path + " is too large");
        throw WaveFormatError("Cannot read the wave file " + path + ": " + std::strerror(err));
    }
    return bytes;
}

} // namespace darken
