// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Readers for the two file formats the game's assets are built in, strict
// about exactly the format the game's loaders are promised.
#include <cstdint>
#include <string>
#include <vector>

namespace darken {

std::string readWholeFile(const std::string& path);

struct Bitmap {
    std::string error;  // empty when the file is an uncompressed 24-bit BMP
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Bitmap parseBitmap(const std::string& bytes);

struct Wave {
    std::string error;  // empty when the file is 16-bit PCM
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};
Wave parseWave(const std::string& bytes);

} // namespace darken
