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
