// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "AssetFiles.h"

#include <fstream>
#include <sstream>

namespace darken {

namespace {

// Builds the value from the highest byte down, so the bytes 36 00 00 00 (hex) give 54. The caller
// must have checked that `at + n` lies within `b`, and `n` may be at most 4.
uint32_t le(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        // Without the cast, a byte of 0x80 or more could turn negative where char is signed and
        // set all the higher bits.
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    }
    return v;
}

}  // namespace

// A file that cannot be opened gives an empty string, which both parsers refuse by their length
// checks.
std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Bitmap parseBitmap(const std::string& b)
{
    Bitmap bmp;
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the field reads below
    // stay inside the string.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        bmp.error = "not a BMP";
        return bmp;
    }
    const uint32_t offset = le(b, 10, 4);
    const int32_t width = static_cast<int32_t>(le(b, 18, 4));
    const int32_t height = static_cast<int32_t>(le(b, 22, 4));
    if (le(b, 14, 4) != 40) {
        bmp.error = "header is not BITMAPINFOHEADER";
    } else if (le(b, 26, 2) != 1 || le(b, 28, 2) != 24) {
        bmp.error = "not 24 bits per pixel";
    } else if (le(b, 30, 4) != 0) {
        bmp.error = "compressed";
    } else if (width <= 0 || height <= 0) {
        bmp.error = "not a bottom-up bitmap";
    } else if (le(b, 2, 4) != b.size()) {
        bmp.error = "file size field is wrong";
    }
    if (!bmp.error.empty()) {
        return bmp;
    }
    // Rows are padded to a multiple of 4 bytes: 10 pixels take 30 bytes, stored as 32.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (offset < 54 || offset + rowBytes * height > b.size()) {
        bmp.error = "pixel data is short";
        return bmp;
    }
    bmp.width = width;
    bmp.height = height;
    bmp.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so y = 0 reads the last stored row.
        const size_t row = offset + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t p = row + static_cast<size_t>(x) * 3;
            // Each pixel is stored as blue, green, red.
            bmp.pixels[static_cast<size_t>(y) * width + x] =
                le(b, p + 2, 1) << 16 | le(b, p + 1, 1) << 8 | le(b, p, 1);
        }
    }
    return bmp;
}

Wave parseWave(const std::string& b)
{
    Wave w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        w.error = "not a RIFF WAVE file";
        return w;
    }
    if (le(b, 4, 4) + 8 != b.size()) {
        w.error = "RIFF size field is wrong";
        return w;
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) {
            w.error = "chunk " + id + " runs past the end";
            return w;
        }
        // A format chunk under 16 bytes is passed over like an unknown one, so the data chunk
        // after it is refused.
        if (id == "fmt " && size >= 16) {
            w.formatTag = static_cast<int>(le(b, body, 2));
            w.channels = static_cast<int>(le(b, body + 2, 2));
            w.rate = static_cast<int>(le(b, body + 4, 4));
            w.bits = static_cast<int>(le(b, body + 14, 2));
            // For mono 16-bit at 44100 Hz these must be 2 and 88200.
            if (le(b, body + 12, 2) != static_cast<uint32_t>(w.channels * w.bits / 8)
                || le(b, body + 8, 4) != static_cast<uint32_t>(w.rate * w.channels * w.bits / 8)) {
                w.error = "block align or byte rate disagrees with the format";
                return w;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || w.formatTag != 1 || w.bits != 16) {
                w.error = "data before a 16-bit PCM format";
                return w;
            }
            // An odd last byte is dropped.
            for (size_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<int16_t>(le(b, body + i, 2)));
            }
            return w;
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one pad byte that its
        // size leaves out.
        at = body + size + (size & 1);
    }
    w.error = "no data chunk";
    return w;
}

} // namespace darken
