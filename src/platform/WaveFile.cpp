/*
 * Loads a wave file into memory and locates the samples in it without converting them.
 * ReadWaveFile returns the raw bytes; ParseWave walks the RIFF chunks in such bytes and returns
 * the format with the offset and length of the sample data, which index that same buffer. No state
 * is kept between calls, and input that is refused ends in a WaveFormatError. The little-endian
 * and tag helpers check no bounds, so the caller must prove the range before using them.
 */
#include "platform/WaveFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr std::uint16_t kFormatTagPcm = 1;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;

std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

// The array of five is four characters and the terminating null, which is not compared. The blank
// in "fmt " counts.
bool hasTag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

struct Chunk {
    // Offset from the start of the file, just after the chunk's header.
    std::size_t body;
    // Counts neither the header nor a padding byte.
    std::size_t size;
};

PcmFormat checkFormat(std::span<const std::uint8_t> b, Chunk fmt)
{
    // The last field read below ends at byte 16 of the body. A longer chunk passes, its extra
    // bytes unread.
    if (fmt.size < kPcmFormatBytes)
        throw WaveFormatError("The format chunk of the wave file is too short");
    const std::uint16_t tag = le16(b, fmt.body);
    if (tag != kFormatTagPcm)
        throw WaveFormatError("The wave file is not PCM (format tag " + std::to_string(tag) + ")");
    // Byte rate and block align are derived values; the layout of the samples
    // follows from the channel count and width alone, so they are not trusted.
    PcmFormat f;
    f.channels = le16(b, fmt.body + 2);
    f.sampleRate = le32(b, fmt.body + 4);
    f.bitsPerSample = le16(b, fmt.body + 14);
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        throw WaveFormatError("The wave file has " + std::to_string(f.bitsPerSample) +
                              " bits per sample; only 8 and 16 are supported");
    if (f.channels != 1 && f.channels != 2)
        throw WaveFormatError("The wave file has " + std::to_string(f.channels) +
                              " channels; only mono and stereo are supported");
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
        throw WaveFormatError("The sample rate of the wave file (" + std::to_string(f.sampleRate) +
                              " Hz) is outside " + std::to_string(kMinSampleRate) + " to " +
                              std::to_string(kMaxSampleRate) + " Hz");
    return f;
}

} // namespace

PcmLayout ParseWave(std::span<const std::uint8_t> b)
{
    // The RIFF size counts the form type, so it is at least 4.
    if (b.size() < kRiffHeaderBytes || !hasTag(b, 0, "RIFF") || !hasTag(b, 8, "WAVE") ||
        le32(b, 4) < 4)
        throw WaveFormatError("The file is not a RIFF WAVE file");
    // Added in 64 bits: a size of 0xFFFFFFFF would wrap to 7 in 32 bits and pass the next check.
    const std::uint64_t riffEnd = std::uint64_t{8} + le32(b, 4);
    if (riffEnd > b.size())
        throw WaveFormatError("The RIFF size of the wave file points past its end");
    // Bytes after the RIFF form are not part of the wave and are ignored.
    const auto end = static_cast<std::size_t>(riffEnd);

    std::optional<Chunk> fmt, data;
    std::size_t pos = kRiffHeaderBytes;
    while (pos < end) {
        if (end - pos < kChunkHeaderBytes)
            throw WaveFormatError("A chunk header of the wave file is cut short");
        const Chunk chunk{pos + kChunkHeaderBytes, le32(b, pos + 4)};
        // The header check above keeps chunk.body within end, so the subtraction cannot wrap.
        if (chunk.size > end - chunk.body)
            throw WaveFormatError("A chunk of the wave file points past its end");
        std::size_t next = chunk.body + chunk.size;
        // An odd-sized chunk is followed by one padding byte; without it every
        // later chunk header would be read one byte off.
        if (chunk.size % 2 != 0) {
            // The padding must lie inside the RIFF form too: a 5-byte body at 44 ends at 49, so
            // end must be at least 50.
            if (next >= end)
                throw WaveFormatError("An odd-sized chunk of the wave file lacks its padding byte");
            ++next;
        }
        // The first chunk of each kind counts; later ones are skipped. Both are judged after the
        // loop, so their order does not matter.
        if (!fmt && hasTag(b, pos, "fmt "))
            fmt = chunk;
        else if (!data && hasTag(b, pos, "data"))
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
    if (data->size % layout.format.frameBytes() != 0)
        throw WaveFormatError("The data chunk of the wave file does not hold whole sample frames");
    layout.dataOffset = data->body;
    layout.dataBytes = data->size;
    // Whole seconds, the fraction dropped, so a wave just under the limit passes.
    if (layout.frames() / layout.format.sampleRate >= kMaxWaveSeconds)
        throw WaveFormatError("The wave file is longer than " + std::to_string(kMaxWaveSeconds) +
                              " seconds");
    return layout;
}

std::vector<std::uint8_t> ReadWaveFile(const std::string& path)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw WaveFormatError("Cannot open the wave file " + path);

    // Read in pieces rather than trusting a size from seeking, which a
    // directory or a pipe would not give.
    std::vector<std::uint8_t> bytes;
    std::error_code ignored;
    // On failure file_size returns the largest value, which fails this test and merely skips the
    // reservation.
    if (const auto size = std::filesystem::file_size(path, ignored); size <= kMaxWaveFileBytes)
        bytes.reserve(static_cast<std::size_t>(size));
    std::uint8_t piece[16384];
    for (;;) {
        const std::size_t n = std::fread(piece, 1, sizeof piece, file.get());
        // Checked before the insert, so the buffer never outgrows the limit.
        if (bytes.size() + n > kMaxWaveFileBytes)
            throw WaveFormatError("The wave file " + path + " is too large");
        bytes.insert(bytes.end(), piece, piece + n);
        // A short read means the end or an error, told apart by ferror below. A file of exactly
        // 16384 bytes takes a second, empty read.
        if (n < sizeof piece)
            break;
    }
    if (std::ferror(file.get()))
        throw WaveFormatError("Cannot read the wave file " + path);
    return bytes;
}
