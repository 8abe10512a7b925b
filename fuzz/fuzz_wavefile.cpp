// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Any bytes at all into the wave parser: it must either describe data that
// lies inside the input or refuse with WaveFormatError. What it takes, the
// conversion makes into exactly the frames it promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio/WaveConversion.h"
#include "audio/WaveFile.h"

using namespace darken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const PcmLayout layout = parseWave({data, size});
        const std::size_t frameBytes = layout.format.frameBytes();
        if (layout.dataBytes == 0 || frameBytes == 0 || layout.dataBytes % frameBytes != 0 ||
            layout.dataOffset > size || layout.dataBytes > size - layout.dataOffset)
            std::abort();
        // Touch every sample byte so the sanitizer sees any read past the end.
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < layout.dataBytes; ++i)
            sum = sum + data[layout.dataOffset + i];
        // Short ones only: a long wave at a low rate takes long to resample.
        if (layout.frames() <= 4096) {
            const OutputFormat out{2, 44100};
            const std::uint64_t frames = std::uint64_t{layout.frames()} * out.sampleRate / layout.format.sampleRate;
            if (convertWave({data, size}, layout, out).size() != frames * out.channels)
                std::abort();
        }
    } catch (const WaveFormatError&) {
    }
    return 0;
}
