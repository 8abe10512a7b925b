// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Reads RIFF and RIFX WAVE files that hold integer PCM, and tells where
// their samples lie. Anything else is refused with a reason.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace darken {

// A file the mixer will not take. what() is a short English text.
class WaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PcmFormat {
    std::uint16_t channels = 0;      // 1 to 8, interleaved
    std::uint32_t sampleRate = 0;    // frames per second
    std::uint16_t bitsPerSample = 0; // each sample's room: 8 (unsigned), or 16, 24 or 32 (signed)
    std::uint16_t validBits = 0;     // the top bits of that room that hold the sample, 8 or 12 to 32
    bool bigEndian = false;          // a RIFX file; RIFF is little-endian
    // Channels 0 and 2 are W and Y of a first-order Ambisonic B-format
    // sound field (W, X, Y, Z, then any higher orders), not speakers.
    bool ambisonic = false;

    std::size_t frameBytes() const { return std::size_t{channels} * (bitsPerSample / 8); }
};

// Where the samples lie inside the file's bytes.
struct PcmLayout {
    PcmFormat format;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0; // a whole, non-zero number of frames

    std::size_t frames() const { return dataBytes / format.frameBytes(); }
};

// Limits that keep a hostile or damaged file from making the mixer allocate
// without bound. No sound effect comes near them. A file is held whole
// while it converts, so its cap is what a load needs beyond the converted
// sound and a fixed amount. It cuts a wide or fast wave short of the ten
// minutes; README.md says how short at common formats.
inline constexpr std::size_t kMaxWaveFileBytes = 128u << 20;
inline constexpr std::uint32_t kMinSampleRate = 1000;
inline constexpr std::uint32_t kMaxSampleRate = 384000;
inline constexpr std::uint32_t kMaxWaveSeconds = 600;
// The most channels that the converter folds down to stereo.
inline constexpr std::uint16_t kMaxWaveChannels = 8;

// Checks a whole file's bytes and finds its PCM data. It is as tolerant of
// damage and of wrong sizes as common players are (docs/design.md, "Wave
// files"), and never reads outside `bytes`. Throws WaveFormatError for
// anything but integer PCM of 8, 16, 24 or 32 bits (or 12 to 32 valid bits
// in a wider room) and 1 to 8 channels, holding at least one whole frame,
// within the rate and length limits above.
PcmLayout parseWave(std::span<const std::uint8_t> bytes);

// Reads the whole file. Throws WaveFormatError when it cannot be opened or
// read, is not a regular file, or is larger than kMaxWaveFileBytes.
std::vector<std::uint8_t> readWaveFile(const std::string& path);

} // namespace darken
