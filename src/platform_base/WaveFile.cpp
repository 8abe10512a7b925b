#include "platform_base/WaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform_base/LittleEndian.h"
#include "platform_base/RegularFile.h"

namespace {

constexpr std::uint16_t kFormatTagPcm = 1;
constexpr std::uint16_t kFormatTagExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
// The extensible form adds its size, the valid bits, the speaker mask and
// the sub-format, a GUID whose first two bytes are a format tag.
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kSubFormatAt = 24;
constexpr std::uint8_t kSubFormatGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool hasTag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

struct Chunk {
    std::size_t body;
    std::size_t size;
};

[[noreturn]] void notPcm(const std::string& what)
{
    throw WaveFormatError("The wave file is not PCM (" + what + ")");
}

// The format tag that an extensible format chunk stands for.
std::uint16_t subFormatTag(std::span<const std::uint8_t> b, Chunk fmt)
{
    if (fmt.size < kExtensibleFormatBytes)
        throw WaveFormatError("The extensible format chunk of the wave file is too short");
    const std::size_t guid = fmt.body + kSubFormatAt;
    if (!std::equal(std::begin(kSubFormatGuidTail), std::end(kSubFormatGuidTail), b.begin() + guid + 2))
        notPcm("format tag 65534, unknown sub-format");
    return readLe16(b, guid);
}

PcmFormat checkFormat(std::span<const std::uint8_t> b, Chunk fmt)
{
    if (fmt.size < kPcmFormatBytes)
        throw WaveFormatError("The format chunk of the wave file is too short");
    const std::uint16_t tag = readLe16(b, fmt.body);
    if (tag == kFormatTagExtensible) {
        // The samples of extensible PCM lie as those of plain PCM do; its
        // valid bits and speaker mask change nothing we play: unused low
        // bits are zero, and the converter chooses the down-mix.
        if (const std::uint16_t sub = subFormatTag(b, fmt); sub != kFormatTagPcm)
            notPcm("format tag 65534, sub-format " + std::to_string(sub));
    } else if (tag != kFormatTagPcm) {
        notPcm("format tag " + std::to_string(tag));
    }
    // Byte rate and block align are derived values; the layout of the samples
    // follows from the channel count and width alone, so they are not trusted.
    PcmFormat f;
    f.channels = readLe16(b, fmt.body + 2);
    f.sampleRate = readLe32(b, fmt.body + 4);
    f.bitsPerSample = readLe16(b, fmt.body + 14);
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32)
        throw WaveFormatError("The wave file has " + std::to_string(f.bitsPerSample) +
                              " bits per sample; only 8, 16, 24 and 32 are supported");
    if (f.channels < 1 || f.channels > kMaxWaveChannels)
        throw WaveFormatError("The wave file has " + std::to_string(f.channels) + " channels; only 1 to " +
                              std::to_string(kMaxWaveChannels) + " are supported");
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
        throw WaveFormatError("The sample rate of the wave file (" + std::to_string(f.sampleRate) +
                              " Hz) is outside " + std::to_string(kMinSampleRate) + " to " +
                              std::to_string(kMaxSampleRate) + " Hz");
    return f;
}

} // namespace

PcmLayout parseWave(std::span<const std::uint8_t> b)
{
    // The RIFF size counts the form type, so it is at least 4.
    if (b.size() < kRiffHeaderBytes || !hasTag(b, 0, "RIFF") || !hasTag(b, 8, "WAVE") ||
        readLe32(b, 4) < 4)
        throw WaveFormatError("The file is not a RIFF WAVE file");
    // Bytes after the RIFF form are not part of the wave and are ignored; a
    // RIFF size past the end of the file means the file's end, as a copy
    // cut short or a writer that counted wrongly leaves it.
    const auto end = static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{8} + readLe32(b, 4), b.size()));

    std::optional<Chunk> fmt, data;
    std::size_t pos = kRiffHeaderBytes;
    while (pos < end) {
        // Once both are whole, nothing after them is needed: a damaged chunk
        // there (often metadata written last) does not cost the sound.
        const bool haveBoth = fmt && data;
        if (end - pos < kChunkHeaderBytes) {
            if (haveBoth)
                break;
            throw WaveFormatError("A chunk header of the wave file is cut short");
        }
        const Chunk chunk{pos + kChunkHeaderBytes, readLe32(b, pos + 4)};
        const bool isData = !data && hasTag(b, pos, "data");
        if (chunk.size > end - chunk.body) {
            // Samples cut off at the end of the file still play as far as
            // they go.
            if (isData) {
                data = Chunk{chunk.body, end - chunk.body};
                break;
            }
            if (haveBoth)
                break;
            throw WaveFormatError("A chunk of the wave file points past its end");
        }
        std::size_t next = chunk.body + chunk.size;
        // An odd-sized chunk is followed by one padding byte; without it every
        // later chunk header would be read one byte off. One that ends the
        // form without it is whole: nothing follows to be misread.
        if (chunk.size % 2 != 0 && next < end)
            ++next;
        if (!fmt && hasTag(b, pos, "fmt "))
            fmt = chunk;
        else if (isData)
            data = chunk;
        pos = next;
    }

    if (!fmt)
        throw WaveFormatError("The wave file has no format chunk");
    PcmLayout layout;
    layout.format = checkFormat(b, *fmt);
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
