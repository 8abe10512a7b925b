// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Converts a parsed wave's samples to the output device's format, so that
// mixing is a plain sum (docs/design.md, "Wave files").

#include <cstdint>
#include <span>
#include <vector>

#include "audio/WaveFile.h"

namespace darken {

struct OutputFormat {
    std::uint16_t channels = 2;      // 1 or 2, interleaved
    std::uint32_t sampleRate = 44100; // frames per second
};

// The samples that `layout` finds in `file`, as signed 16-bit samples in
// the `out` format. They are widened, folded down to out.channels (a mono
// wave is copied to each channel; a B-format field is heard through two
// cardioids facing left and right), then resampled block by block. The
// result holds frames * out.sampleRate / sampleRate frames, rounded down;
// beyond it the conversion needs only a fixed amount of memory. Throws
// WaveFormatError "The wave file is too short to play" when the result
// would hold no frame, and another WaveFormatError when the resampler
// fails.
std::vector<std::int16_t> convertWave(std::span<const std::uint8_t> file, const PcmLayout& layout,
                                      const OutputFormat& out);

} // namespace darken
