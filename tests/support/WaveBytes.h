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

#include "TestFolder.h"

namespace darken {

namespace wavebytes {


using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

inline void putTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk with its header; an odd body gets its padding byte unless told not to.
inline Bytes chunk(const char* id, const Bytes& body, bool pad = true)
{
    Bytes b;
    putTag(b, id);
    put32(b, static_cast<std::uint32_t>(body.size()));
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

    // Bytes per sample: a bit count that is no multiple of 8 takes the next
    // wider room.
    int sampleBytes() const { return (bits + 7) / 8; }
};

inline Bytes fmtBody(const Format& f)
{
    Bytes b;
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * f.channels * f.sampleBytes()); // byte rate
    put16(b, f.channels * f.sampleBytes());          // block align
    put16(b, f.bits);
    if (f.tag == kExtensible) {
        put16(b, 22);                              // size of the extension
        put16(b, f.validBits.value_or(f.bits));    // valid bits
        put32(b, (1u << f.channels) - 1);          // the first speakers
        put16(b, f.subFormat);                     // the GUID ...-0000-0010-8000-00AA00389B71
        for (std::uint8_t v : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            b.push_back(v);
    }
    return b;
}

inline Bytes fmtChunk(const Format& f)
{
    return chunk("fmt ", fmtBody(f));
}

// "RIFF", the size of what follows, "WAVE" and the chunks; riffSize
// overrides the size field.
inline Bytes riff(std::initializer_list<Bytes> chunks, std::optional<std::uint32_t> riffSize = {})
{
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, "RIFF");
    put32(b, riffSize.value_or(static_cast<std::uint32_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Sample data of `frames` frames; sample(frame, channel) gives each value
// (0..255 for 8 bits, signed for 16, 24 and 32, the whole room for other
// bit counts), little-endian.
inline Bytes samples(const Format& f, std::size_t frames,
                     const std::function<std::int64_t(std::size_t, int)>& sample)
{
    Bytes b;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < f.channels; ++c) {
            const auto v = static_cast<std::uint32_t>(sample(i, c));
            for (int byte = 0; byte < f.sampleBytes(); ++byte)
                b.push_back(static_cast<std::uint8_t>(v >> (8 * byte)));
        }
    return b;
}

inline Bytes pcmWave(const Format& f, std::size_t frames,
                     const std::function<int(std::size_t, int)>& sample)
{
    return riff({fmtChunk(f), chunk("data", samples(f, frames, sample))});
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

// Sets an environment variable for one scope, restoring the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace wavebytes

} // namespace darken
