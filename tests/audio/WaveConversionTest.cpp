// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

#include "OtherTools.h"
#include "WaveBytes.h"
#include "audio/WaveConversion.h"

using namespace darken;

using namespace wavebytes;

namespace {

const OutputFormat kStereo44100{2, 44100};

std::vector<std::int16_t> samplesOf(const Bytes& raw)
{
    std::vector<std::int16_t> s(raw.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
    return s;
}

// What sox makes of the file at the output's rate and channel count,
// undithered.
std::vector<std::int16_t> soxConversion(const TestFolder& dir, const std::string& wave)
{
    const std::string raw = dir / "sox.raw";
    EXPECT_TRUE(run("sox " + wave + " -D -t raw -e signed-integer -b 16 -L -r 44100 -c 2 " + raw));
    return samplesOf(readFile(raw));
}

std::vector<std::int16_t> ourConversion(const std::string& wave)
{
    const Bytes bytes = readFile(wave);
    return convertWave(bytes, parseWave(bytes), kStereo44100);
}

using Spectrum = std::vector<std::complex<double>>;

// The spectrum of `count` frames of one channel from `first` on, through a
// Hann window; count is a power of two.
Spectrum spectrum(const std::vector<std::int16_t>& stereo, int channel, std::size_t first, std::size_t count)
{
    Spectrum x(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / count);
        x[i] = window * stereo[2 * (first + i) + static_cast<std::size_t>(channel)] / 32768.0;
    }
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= count; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < count; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    x.resize(count / 2);
    return x;
}

std::size_t binOf(double hz, std::size_t count)
{
    return static_cast<std::size_t>(hz * static_cast<double>(count) / 44100.0);
}

double dB(double ratio)
{
    return 10 * std::log10(ratio);
}

// Gives the extensible wave that sox wrote the GUID tail of Ambisonic
// B-format, keeping its sub-format tag.
void markBFormat(const std::string& wave)
{
    Bytes b = readFile(wave);
    const Bytes pcmTail = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    const Bytes bFormatTail = {0x21, 0x07, 0xD3, 0x11, 0x86, 0x44, 0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00};
    const auto at = std::search(b.begin(), b.end(), pcmTail.begin(), pcmTail.end());
    ASSERT_NE(at, b.end()) << "sox wrote no extensible header";
    std::copy(bFormatTail.begin(), bFormatTail.end(), at);
    writeFile(wave, b);
}

constexpr std::size_t kWindow = 16384;
constexpr std::size_t kFirst = 4000; // past the resamplers' start

} // namespace

// Each wave shape as sox writes it, converted by us and by sox: the
// difference in the band where the file has sound, against sox's level
// there. Both resamplers are linear-phase, so their outputs line up.
TEST(WaveConversion, everyShapeMatchesSoxInTheBandOfItsOwnSound)
{
    struct Case {
        const char* what;
        int bits, channels;
        bool bigEndian; // RIFX
        std::uint32_t rate;
        std::string sound; // sox's synth, one tone per channel or one for all
        bool markedBFormat = false; // the sub-format's GUID changed to B-format's
    };
    // Tones in the lower 40 % of each file's band, where the file's sound
    // is. sox dithers each channel of a wide file on its own, and down-mixes
    // with other weights disagree on that noise. So every channel is a copy
    // of one, and any down-mix that keeps a shared level agrees.
    const Case cases[] = {
        {"8-bit mono at 8,000 Hz", 8, 1, false, 8000, "sine 440 sine 3000"},
        {"16-bit mono at 11,025 Hz", 16, 1, false, 11025, "sine 1000"},
        {"16-bit stereo at 22,050 Hz", 16, 2, false, 22050, "sine 700 sine 4100"},
        {"16-bit stereo at 44,100 Hz, no resampling", 16, 2, false, 44100, "sine 300 sine 9000"},
        {"24-bit stereo at 48,000 Hz", 24, 2, false, 48000, "sine 1200 sine 15000"},
        {"32-bit mono at 96,000 Hz", 32, 1, false, 96000, "sine 5000"},
        {"16-bit, 6 channels at 32,000 Hz", 16, 6, false, 32000, "sine 2500"},
        {"8-bit, 8 channels at 1,000 Hz", 8, 8, false, 1000, "sine 150"},
        {"24-bit, 3 channels at 8,000 Hz", 24, 3, false, 8000, "sine 2900"},
        {"16-bit big-endian (RIFX) stereo at 16,000 Hz", 16, 2, true, 16000, "sine 800 sine 5000"},
        {"24-bit big-endian (RIFX) mono at 12,000 Hz", 24, 1, true, 12000, "sine 4000"},
        // As a room's impulse response in guitarix is: stereo, marked B-format.
        {"24-bit stereo at 48,000 Hz marked B-format", 24, 2, false, 48000, "sine 1200 sine 15000", true},
    };
    // What is left between two conversions of the same quality: rounding
    // to 16 bits, and an 8-bit file's own noise.
    const double kMarginDb = -80;
    TestFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mono = dir / "mono.wav", wave = dir / "shape.wav";
        const std::string sample = " -r " + std::to_string(c.rate) + " -b " + std::to_string(c.bits) + " ";
        const std::string shape = sample + "-c " + std::to_string(c.channels) + (c.bigEndian ? " -B " : " ");
        if (c.channels > 2) {
            ASSERT_TRUE(run("sox -n" + sample + "-c 1 " + mono + " synth 1 " + c.sound + " gain -6"));
            ASSERT_TRUE(run("sox " + mono + shape + wave));
        } else {
            ASSERT_TRUE(run("sox -n" + shape + wave + " synth 1 " + c.sound + " gain -6"));
        }
        if (c.markedBFormat)
            markBFormat(wave);
        const auto ours = ourConversion(wave), sox = soxConversion(dir, wave);
        ASSERT_EQ(ours.size(), sox.size());
        const std::size_t top = binOf(0.4 * c.rate, kWindow);
        for (int channel = 0; channel < 2; ++channel) {
            const Spectrum a = spectrum(ours, channel, kFirst, kWindow), b = spectrum(sox, channel, kFirst, kWindow);
            double difference = 0, level = 0;
            for (std::size_t k = 1; k < std::min(top, a.size()); ++k) {
                difference += std::norm(a[k] - b[k]);
                level += std::norm(b[k]);
            }
            const double off = dB(difference / level);
            std::printf("%-48s channel %d: %6.1f dB\n", c.what, channel, off);
            EXPECT_LT(off, kMarginDb) << "channel " << channel;
        }
    }
}

// The mirror images of a tone above the file's own band, against the tone.
TEST(WaveConversion, aTonesImagesStayBelow70Decibels)
{
    struct Case {
        std::uint32_t rate;
        double tone;
    };
    const Case cases[] = {{8000, 3000}, {11025, 5000}, {22050, 9000}, {1000, 400}};
    TestFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::string wave = dir / "tone.wav";
        ASSERT_TRUE(run("sox -n -r " + std::to_string(c.rate) + " -b 16 -c 1 " + wave + " synth 1 sine " +
                        std::to_string(c.tone) + " gain -3"));
        const Spectrum s = spectrum(ourConversion(wave), 0, kFirst, kWindow);
        double tone = 0, worstImage = 0;
        for (std::size_t k = 1; k < s.size(); ++k) {
            if (k < binOf(c.rate / 2.0, kWindow))
                tone = std::max(tone, std::norm(s[k]));
            else
                worstImage = std::max(worstImage, std::norm(s[k]));
        }
        const double image = dB(worstImage / tone);
        std::printf("%.0f Hz tone at %u Hz: worst image %6.1f dB\n", c.tone, c.rate, image);
        EXPECT_LT(image, -70);
    }
}

// A RIFX file whose sub-format GUID has all its fields big-endian, as scipy
// writes it (and sox refuses it). Read by scipy, every sample must come out
// of the conversion rounded to 16 bits.
TEST(WaveConversion, bigEndianGuidsPlayAsScipyReadsThem)
{
    struct Case {
        const char* what;
        Format format;
    };
    const auto rifx = [](Format f) {
        f.bigEndian = true;
        return f;
    };
    const Case cases[] = {
        {"32-bit mono, as scipy's own test file", rifx({kExtensible, 1, 44100, 32})},
        {"16-bit stereo", rifx({kExtensible, 2, 44100, 16})},
        {"24-bit stereo in 32-bit samples", rifx({kExtensible, 2, 44100, 32, 1, 24})},
    };
    TestFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Extremes, rounding's half-way points, and a ramp through the rest.
        const std::int64_t full = std::int64_t{1} << (c.format.bits - 1);
        const std::int64_t edges[] = {full - 1, -full, 0, -1, full / 2, -full / 2 - 1};
        const auto sample = [&](std::size_t i, int channel) -> std::int64_t {
            const std::size_t k = i * 2 + static_cast<std::size_t>(channel);
            if (k < std::size(edges))
                return edges[k];
            return static_cast<std::int64_t>((k * 2654435761u) % static_cast<std::uint64_t>(2 * full)) - full;
        };
        const std::string wave = dir / "be.wav", raw = dir / "scipy.raw";
        const Bytes bytes = pcmWave(c.format, 500, sample);
        writeFile(wave, bytes);
        // scipy gives the samples in their own width; shifted up, they are 32-bit.
        ASSERT_TRUE(run("/usr/bin/python3 -c \"import sys; from scipy.io import wavfile; r, d = wavfile.read(sys.argv[1]); "
                        "import numpy; w = d.dtype.itemsize * 8; "
                        "(d.astype(numpy.int64) << (32 - w)).astype('<i4').tofile(sys.argv[2])\" " +
                        wave + " " + raw));
        const Bytes scipyBytes = readFile(raw);
        std::vector<std::int32_t> scipy(scipyBytes.size() / 4);
        for (std::size_t i = 0; i < scipy.size(); ++i)
            scipy[i] = static_cast<std::int32_t>(scipyBytes[4 * i] | scipyBytes[4 * i + 1] << 8 |
                                                 scipyBytes[4 * i + 2] << 16 |
                                                 std::uint32_t{scipyBytes[4 * i + 3]} << 24);
        const std::vector<std::int16_t> ours = convertWave(bytes, parseWave(bytes), kStereo44100);
        ASSERT_EQ(scipy.size(), 500u * c.format.channels);
        ASSERT_EQ(ours.size(), 500u * 2);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const std::int32_t v = scipy[c.format.channels == 1 ? i / 2 : i];
            // The valid bits are ours to keep; scipy hands on the whole room.
            const std::int32_t valid =
                c.format.validBits ? v & ~((std::int32_t{1} << (32 - *c.format.validBits)) - 1) : v;
            const auto expected = static_cast<std::int16_t>(std::min<std::int64_t>((std::int64_t{valid} + 0x8000) >> 16, 32767));
            ASSERT_EQ(ours[i], expected) << "sample " << i;
        }
    }
}

// A B-format field (W, X, Y, Z) as two cardioids facing left and right:
// each side hears W at its full level and Y, halved.
TEST(WaveConversion, bFormatIsHeardThroughCardioidsFacingLeftAndRight)
{
    struct Row {
        const char* what;
        int w, x, y, z;
        int left, right, mono;
    };
    // W carries the field's pressure 3 dB down: a source of level s gives
    // W = s / sqrt(2), X = s cos(azimuth), Y = s sin(azimuth).
    const Row rows[] = {
        {"a source on the left", 14142, 0, 20000, 0, 20000, 0, 10000},
        {"a source on the right", 14142, 0, -20000, 0, 0, 20000, 10000},
        {"a source in front", 14142, 20000, 0, 0, 10000, 10000, 10000},
        {"a source behind and above", 14142, -14142, 0, 14142, 10000, 10000, 10000},
        {"front-back and height alone are not heard", 0, 30000, 0, -30000, 0, 0, 0},
        {"W and Y at full scale clip", 32767, 0, 32767, 0, 32767, 6786, 23170},
    };
    Format f{kExtensible, 4, 44100, 16};
    f.ambisonic = true;
    const Bytes bytes = pcmWave(f, std::size(rows), [&](std::size_t i, int c) {
        const Row& r = rows[i];
        return c == 0 ? r.w : c == 1 ? r.x : c == 2 ? r.y : r.z;
    });
    const PcmLayout layout = parseWave(bytes);
    const std::vector<std::int16_t> stereo = convertWave(bytes, layout, kStereo44100);
    const std::vector<std::int16_t> mono = convertWave(bytes, layout, {1, 44100});
    ASSERT_EQ(stereo.size(), 2 * std::size(rows));
    ASSERT_EQ(mono.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_NEAR(stereo[2 * i], rows[i].left, 1);
        EXPECT_NEAR(stereo[2 * i + 1], rows[i].right, 1);
        EXPECT_NEAR(mono[i], rows[i].mono, 1);
    }
}
