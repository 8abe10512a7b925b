// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Builders for small wave files, so each test states the bytes it feeds in.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TestFolder.h"

namespace darken {

namespace wavebytes {

// Kept here too for the tests that set the sound driver with the waves.
using darken::ScopedEnv;

using Bytes = std::vector<std::uint8_t>;

// RIFF files are little-endian, RIFX files big-endian.
enum class Order { little, big };

inline void put16(Bytes& b, std::uint32_t v, Order order = Order::little)
{
    const auto low = static_cast<std::uint8_t>(v), high = static_cast<std::uint8_t>(v >> 8);
    b.insert(b.end(), order == Order::little ? std::initializer_list<std::uint8_t>{low, high}
                                             : std::initializer_list<std::uint8_t>{high, low});
}

inline void put32(Bytes& b, std::uint32_t v, Order order = Order::little)
{
    put16(b, order == Order::little ? v & 0xFFFF : v >> 16, order);
    put16(b, order == Order::little ? v >> 16 : v & 0xFFFF, order);
}

inline void putTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk with its header; an odd body gets its padding byte unless told not to.
inline Bytes chunk(const char* id, const Bytes& body, bool pad = true, Order order = Order::little)
{
    Bytes b;
    putTag(b, id);
    put32(b, static_cast<std::uint32_t>(body.size()), order);
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2 != 0)
        b.push_back(0);
    return b;
}

inline constexpr std::uint16_t kExtensible = 0xFFFE;

struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    // With tag kExtensible: the format tag inside the sub-format's GUID, and
    // the valid bits (none given: all bits are).
    std::uint16_t subFormat = 1;
    std::optional<std::uint16_t> validBits = {};
    // The GUID's family: Microsoft's, or Ambisonic B-format's.
    bool ambisonic = false;
    // A RIFX file. Its GUID has its fields big-endian, unless only the tag
    // is, as some writers do.
    bool bigEndian = false;
    bool guidTagOnlyBigEndian = false;

    Order order() const { return bigEndian ? Order::big : Order::little; }

    // Bytes per sample: a bit count that is no multiple of 8 takes the next
    // wider room.
    int sampleBytes() const { return (bits + 7) / 8; }
};

inline Bytes fmtBody(const Format& f)
{
    const Order o = f.order();
    Bytes b;
    put16(b, f.tag, o);
    put16(b, f.channels, o);
    put32(b, f.rate, o);
    put32(b, f.rate * f.channels * f.sampleBytes(), o); // byte rate
    put16(b, f.channels * f.sampleBytes(), o);          // block align
    put16(b, f.bits, o);
    if (f.tag == kExtensible) {
        put16(b, 22, o);                           // size of the extension
        put16(b, f.validBits.value_or(f.bits), o); // valid bits
        put32(b, f.ambisonic ? 0 : (1u << f.channels) - 1, o); // the first speakers, or none
        // The GUID subFormat-0000-0010-8000-00AA00389B71, or
        // subFormat-0721-11D3-8644-C8C1CA000000 for B-format.
        const std::uint16_t data2 = f.ambisonic ? 0x0721 : 0x0000, data3 = f.ambisonic ? 0x11D3 : 0x0010;
        if (f.guidTagOnlyBigEndian) {
            put16(b, f.subFormat, Order::big);
            put16(b, 0);
            put16(b, data2);
            put16(b, data3);
        } else {
            put32(b, f.subFormat, o);
            put16(b, data2, o);
            put16(b, data3, o);
        }
        const std::initializer_list<std::uint8_t> pcm = {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71},
                                                  ambisonic = {0x86, 0x44, 0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00};
        b.insert(b.end(), f.ambisonic ? ambisonic : pcm);
    }
    return b;
}

inline Bytes fmtChunk(const Format& f)
{
    return chunk("fmt ", fmtBody(f), true, f.order());
}

// "RIFF" (or "RIFX"), the size of what follows, "WAVE" and the chunks;
// riffSize overrides the size field.
inline Bytes riff(std::initializer_list<Bytes> chunks, std::optional<std::uint32_t> riffSize = {},
                  Order order = Order::little)
{
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, order == Order::little ? "RIFF" : "RIFX");
    put32(b, riffSize.value_or(static_cast<std::uint32_t>(body.size())), order);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Sample data of `frames` frames; sample(frame, channel) gives each value
// (0..255 for 8 bits, signed for 16, 24 and 32, the whole room for other
// bit counts), in the file's byte order.
inline Bytes samples(const Format& f, std::size_t frames,
                     const std::function<std::int64_t(std::size_t, int)>& sample)
{
    Bytes b;
    const int n = f.sampleBytes();
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < f.channels; ++c) {
            const auto v = static_cast<std::uint32_t>(sample(i, c));
            for (int byte = 0; byte < n; ++byte)
                b.push_back(static_cast<std::uint8_t>(v >> (8 * (f.bigEndian ? n - 1 - byte : byte))));
        }
    return b;
}

inline Bytes pcmWave(const Format& f, std::size_t frames,
                     const std::function<std::int64_t(std::size_t, int)>& sample)
{
    return riff({fmtChunk(f), chunk("data", samples(f, frames, sample), true, f.order())}, {}, f.order());
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}


} // namespace wavebytes

} // namespace darken
