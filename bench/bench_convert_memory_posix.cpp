// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The resident memory peak of loading the largest waves the game takes,
// against the size of what the conversion makes of them: the conversion
// works block by block, so the peak is the converted samples, the file and
// a fixed amount.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ResidentMemory.h"
#include "WaveBytes.h"
#include "audio/MixerCore.h"
#include "audio/WaveFile.h"
#include "audio/device/LoadedWave.h"
#include "audio/device/WaveMixer.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace wavebytes;

namespace {

// The peak resident set since it was last reset, in bytes; 0 when it
// cannot be read.
std::size_t residentPeakBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

bool resetResidentPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// A wave of `frames` frames whose samples count up, written straight to
// disk so that this process does not hold it.
void writeWave(const std::string& path, const Format& f, std::size_t frames)
{
    const Bytes header = riff({fmtChunk(f), chunk("data", {})});
    Bytes head(header.begin(), header.end() - 4);
    put32(head, static_cast<std::uint32_t>(frames * f.channels * f.sampleBytes()));
    const std::uint32_t riffSize = static_cast<std::uint32_t>(head.size() - 8 + frames * f.channels * f.sampleBytes());
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    Bytes block;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < f.channels * f.sampleBytes(); ++c)
            block.push_back(static_cast<std::uint8_t>(i * 7 + c));
        if (block.size() >= (1u << 20) || i + 1 == frames) {
            out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
}

// Loads the wave in a child of its own, whose peak counts nothing of
// this process's past.
void measure(const char* what, const std::string& path, const char* target)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!resetResidentPeak()) {
            std::printf("%-44s cannot reset the resident peak\n", what);
            std::_Exit(1);
        }
        WaveMixer mixer;
        const std::size_t before = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        const WaveHandle wave = WaveMixerProbe::loadWaveFile(mixer, path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::size_t peak = residentPeakBytes();
        const double converted = static_cast<double>(wave->samples.size() * sizeof(std::int16_t));
        std::printf("%-44s %6.2fx converted size (peak %.1f MiB, %.1f MiB before; converted %.1f MiB; %.2f s) %s\n",
                    what, static_cast<double>(peak - before) / converted, peak / 1048576.0, before / 1048576.0,
                    converted / 1048576.0, seconds, target);
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestFolder dir;
    const std::string wide = dir / "wide.wav", fast = dir / "fast.wav";
    // Ten minutes less a frame, 8 channels of 8 bits at 1,000 Hz: 4.8 MB.
    writeWave(wide, {1, 8, 1000, 8}, kMaxWaveSeconds * 1000 - 1);
    // The largest file, mono 16 bits at 384,000 Hz.
    writeWave(fast, {1, 1, 384000, 16}, (kMaxWaveFileBytes - 44) / 2);
    measure("resident peak, 600 s, 8 ch, 8 bits, 1,000 Hz", wide, "(target: peak < 250 MiB)");
    measure("resident peak, 128 MiB, mono, 384,000 Hz", fast, "(the file is held while it converts)");
    return 0;
}
