// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/WaveConversion.h"

#include <soxr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <numbers>
#include <string>

namespace darken {

namespace {

// Frames read, folded and resampled at a time. This bounds the memory that
// the conversion needs beyond its result.
constexpr std::size_t kBlockFrames = 1024;

// The down-mix to stereo. For the usual speaker layout of each channel
// count, the weights in halves that each channel gives the left and the
// right side. A centre, low-frequency or back-centre speaker gives half to
// each side.
struct Side {
    std::uint8_t left, right;
};
constexpr Side kL{2, 0}, kR{0, 2}, kC{1, 1};
constexpr std::array<std::array<Side, kMaxWaveChannels>, kMaxWaveChannels + 1> kLayouts = {{
    {},
    {kC},
    {kL, kR},
    {kL, kR, kC},                         // front left, right, centre
    {kL, kR, kL, kR},                     // quad
    {kL, kR, kC, kL, kR},                 // 5.0
    {kL, kR, kC, kC, kL, kR},             // 5.1
    {kL, kR, kC, kC, kC, kL, kR},         // 6.1
    {kL, kR, kC, kC, kL, kR, kL, kR},     // 7.1
}};

// Widens each sample to 32 bits with the same top bits. The bits below the
// valid ones are cleared: they carry no sound, and some writers leave noise
// there.
template <std::size_t Bytes, bool BigEndian>
void widenAs(const std::uint8_t* from, std::size_t samples, std::uint32_t keep, std::int32_t* to)
{
    for (std::size_t i = 0; i < samples; ++i, from += Bytes) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < Bytes; ++b)
            v |= std::uint32_t{from[BigEndian ? Bytes - 1 - b : b]} << (8 * (4 - Bytes + b));
        // 8-bit samples are unsigned.
        if constexpr (Bytes == 1)
            v ^= 0x80000000u;
        to[i] = static_cast<std::int32_t>(v & keep);
    }
}

void widen(const PcmFormat& f, const std::uint8_t* from, std::size_t samples, std::int32_t* to)
{
    const std::uint32_t keep =
        f.validBits >= 32 ? ~std::uint32_t{0} : ~((std::uint32_t{1} << (32 - f.validBits)) - 1);
    switch (f.bitsPerSample / 8 * 2 + f.bigEndian) {
    case 2:
    case 3:
        return widenAs<1, false>(from, samples, keep, to);
    case 4:
        return widenAs<2, false>(from, samples, keep, to);
    case 5:
        return widenAs<2, true>(from, samples, keep, to);
    case 6:
        return widenAs<3, false>(from, samples, keep, to);
    case 7:
        return widenAs<3, true>(from, samples, keep, to);
    case 8:
        return widenAs<4, false>(from, samples, keep, to);
    default:
        return widenAs<4, true>(from, samples, keep, to);
    }
}

std::int32_t clamp32(double v)
{
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Decodes a B-format field to two cardioids that face left and right:
// half of W at its full level (W is recorded 3 dB down) plus or minus half
// of Y. A sound from the left is then heard on the left alone, one from
// the front on both sides at half its level. Mono is their mean.
void foldAmbisonic(const std::int32_t* in, std::size_t frames, std::uint16_t channels,
                   std::uint16_t outChannels, std::int32_t* out)
{
    constexpr double kHalfOfFullW = std::numbers::sqrt2 / 2;
    for (std::size_t i = 0; i < frames; ++i, in += channels) {
        const double w = kHalfOfFullW * in[0], y = 0.5 * in[2];
        if (outChannels == 1) {
            *out++ = clamp32(w);
        } else {
            *out++ = clamp32(w + y);
            *out++ = clamp32(w - y);
        }
    }
}

// Folds interleaved frames of `channels` down to `outChannels` (fewer or
// equal). The weights are divided out, so a level that all channels share
// stays the same.
void fold(const PcmFormat& f, const std::int32_t* in, std::size_t frames, std::uint16_t outChannels,
          std::int32_t* out)
{
    const std::uint16_t channels = f.channels;
    if (f.ambisonic)
        return foldAmbisonic(in, frames, channels, outChannels, out);
    if (channels == outChannels) {
        std::copy(in, in + frames * channels, out);
        return;
    }
    const auto& layout = kLayouts[channels];
    for (std::size_t i = 0; i < frames; ++i, in += channels) {
        std::int64_t left = 0, right = 0, weightLeft = 0, weightRight = 0;
        for (std::uint16_t c = 0; c < channels; ++c) {
            left += std::int64_t{layout[c].left} * in[c];
            right += std::int64_t{layout[c].right} * in[c];
            weightLeft += layout[c].left;
            weightRight += layout[c].right;
        }
        if (outChannels == 1) {
            *out++ = static_cast<std::int32_t>((left + right) / (weightLeft + weightRight));
        } else {
            *out++ = static_cast<std::int32_t>(left / weightLeft);
            *out++ = static_cast<std::int32_t>(right / weightRight);
        }
    }
}

std::int16_t to16(std::int32_t v)
{
    return static_cast<std::int16_t>(std::min<std::int64_t>((std::int64_t{v} + 0x8000) >> 16, 32767));
}

struct SoxrDeleter {
    void operator()(soxr* r) const { soxr_delete(r); }
};
using Resampler = std::unique_ptr<soxr, SoxrDeleter>;

// sox's own quality: a tone's mirror images stay below -100 dB, and the
// pass band is flat to 0.01 dB. Here it costs no more than the lower
// qualities. The 16-bit output is not dithered, so that equal input gives
// equal output.
Resampler makeResampler(std::uint32_t from, std::uint32_t to, std::uint16_t channels)
{
    soxr_io_spec_t io = soxr_io_spec(SOXR_INT32_I, SOXR_INT16_I);
    io.flags |= SOXR_NO_DITHER;
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    Resampler r(soxr_create(from, to, channels, &error, &io, &quality, &runtime));
    if (error || !r)
        throw WaveFormatError(std::string("The wave file cannot be resampled: ") + (error ? error : "no memory"));
    return r;
}

// Writes resampled or plain frames of `channels` into the result, copying a
// mono frame to each output channel, until the result is full.
class Sink {
public:
    Sink(std::vector<std::int16_t>& out, std::uint16_t outChannels) : out_(out), outChannels_(outChannels) {}

    void put(const std::int16_t* frames, std::size_t n, std::uint16_t channels)
    {
        n = std::min(n, (out_.size() - written_) / outChannels_);
        std::int16_t* to = out_.data() + written_;
        if (channels == outChannels_)
            std::copy(frames, frames + n * channels, to);
        else
            for (std::size_t i = 0; i < n; ++i)
                for (std::uint16_t c = 0; c < outChannels_; ++c)
                    *to++ = frames[i];
        written_ += n * outChannels_;
    }
    bool full() const { return written_ == out_.size(); }

private:
    std::vector<std::int16_t>& out_;
    std::uint16_t outChannels_;
    std::size_t written_ = 0;
};

} // namespace

std::vector<std::int16_t> convertWave(std::span<const std::uint8_t> file, const PcmLayout& layout,
                                      const OutputFormat& out)
{
    const PcmFormat& f = layout.format;
    const std::size_t inFrames = layout.frames();
    const std::uint64_t outFrames = std::uint64_t{inFrames} * out.sampleRate / f.sampleRate;
    // A single frame at a rate above the output rate resamples to nothing.
    if (outFrames == 0)
        throw WaveFormatError("The wave file is too short to play");
    // Folded first, so that the resampler works on as few channels as the
    // device has.
    const std::uint16_t channels = std::min(f.channels, out.channels);
    const bool sameRate = f.sampleRate == out.sampleRate;
    Resampler resampler;
    if (!sameRate)
        resampler = makeResampler(f.sampleRate, out.sampleRate, channels);

    std::vector<std::int16_t> samples(outFrames * out.channels);
    Sink sink(samples, out.channels);
    const std::uint8_t* data = file.data() + layout.dataOffset;
    const std::size_t frameBytes = f.frameBytes();
    std::vector<std::int32_t> wide(kBlockFrames * f.channels), folded(kBlockFrames * channels);
    // Room for one block's output at the highest ratio the rates allow.
    const std::size_t resampledRoom = kBlockFrames * (out.sampleRate / kMinSampleRate + 1);
    std::vector<std::int16_t> resampled(sameRate ? kBlockFrames * channels : resampledRoom * channels);

    for (std::size_t done = 0; done < inFrames && !sink.full();) {
        const std::size_t n = std::min(kBlockFrames, inFrames - done);
        widen(f, data + done * frameBytes, n * f.channels, wide.data());
        fold(f, wide.data(), n, channels, folded.data());
        done += n;
        if (sameRate) {
            std::transform(folded.begin(), folded.begin() + static_cast<std::ptrdiff_t>(n * channels),
                           resampled.begin(), to16);
            sink.put(resampled.data(), n, channels);
            continue;
        }
        std::size_t used = 0;
        while (used < n) {
            std::size_t took = 0, made = 0;
            if (soxr_error_t error = soxr_process(resampler.get(), folded.data() + used * channels, n - used, &took,
                                                  resampled.data(), resampledRoom, &made))
                throw WaveFormatError(std::string("The wave file cannot be resampled: ") + error);
            sink.put(resampled.data(), made, channels);
            used += took;
            if (took == 0 && made == 0)
                break;
        }
    }
    // The resampler holds back the end of the sound until it is told that
    // no more comes.
    while (resampler && !sink.full()) {
        std::size_t made = 0;
        if (soxr_error_t error = soxr_process(resampler.get(), nullptr, 0, nullptr, resampled.data(),
                                              resampledRoom, &made))
            throw WaveFormatError(std::string("The wave file cannot be resampled: ") + error);
        if (made == 0)
            break;
        sink.put(resampled.data(), made, channels);
    }
    return samples;
}

} // namespace darken
