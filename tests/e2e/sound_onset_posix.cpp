// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Reads 16-bit stereo samples from standard input, as parec records them,
// and prints for every sound that starts after at least 100 ms of silence
// the wall-clock time at which it arrived, in milliseconds since the epoch
// (as `date +%s%3N` gives it), one line each, as soon as it arrives.
// Says "recording" on standard error once the first samples have come,
// which tells a test that the recorder really hears the sink, and "quiet"
// once each sound has been followed by 100 ms of silence, after which the
// next sound counts as a new one.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main()
{
    constexpr int kLoud = 1000;
    constexpr long kQuietFrames = 44100 / 10;
    long quiet = kQuietFrames;
    std::int16_t samples[2048];
    std::size_t held = 0; // bytes of `samples` filled
    bool recording = false;
    for (;;) {
        const ssize_t n = read(0, reinterpret_cast<char*>(samples) + held, sizeof samples - held);
        if (n <= 0)
            return 0;
        if (!recording) {
            std::fputs("recording\n", stderr);
            recording = true;
        }
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        held += static_cast<std::size_t>(n);
        const std::size_t frames = held / (2 * sizeof(std::int16_t));
        for (std::size_t f = 0; f < frames; ++f) {
            if (std::abs(samples[2 * f]) > kLoud || std::abs(samples[2 * f + 1]) > kLoud) {
                if (quiet >= kQuietFrames) {
                    std::printf("%lld\n", static_cast<long long>(now.count()));
                    std::fflush(stdout);
                }
                quiet = 0;
            } else if (++quiet == kQuietFrames) {
                std::fputs("quiet\n", stderr);
            }
        }
        // A partial frame waits for the rest of its bytes.
        const std::size_t used = frames * 2 * sizeof(std::int16_t);
        for (std::size_t i = used; i < held; ++i)
            reinterpret_cast<char*>(samples)[i - used] = reinterpret_cast<char*>(samples)[i];
        held -= used;
    }
}
