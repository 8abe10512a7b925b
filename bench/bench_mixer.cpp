// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The wave mixer's costs, each as a ratio against a baseline measured in
// this same run: mixing against SDL's own mixing routine, loading against
// plainly reading the file, the start of a wave against the device buffer,
// and memory after many effects against memory after few.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "ResidentMemory.h"
#include "ScopedEnv.h"
#include "SoundEffectsPeer.h"
#include "WaveBytes.h"
#include "audio/MixerCore.h"
#include "audio/device/WaveMixer.h"
#include "sound/GameSound.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace wavebytes;

namespace {

constexpr std::size_t kDeviceFrames = 512;
constexpr std::size_t kSecond = kMixRate;

MixWave noiseWave(std::size_t frames, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> sample(-20000, 20000);
    MixWave w;
    w.samples.resize(frames * kMixChannelsPerFrame);
    for (auto& s : w.samples)
        s = static_cast<std::int16_t>(sample(rng));
    return w;
}

// Busy channels for a whole run: two seconds of noise each, looping.
struct MixFixture {
    MixWave waves[2] = {noiseWave(2 * kSecond, 1), noiseWave(2 * kSecond, 2)};
    std::vector<std::int16_t> out = std::vector<std::int16_t>(kDeviceFrames * kMixChannelsPerFrame);
};

void BM_MixCore(benchmark::State& state)
{
    MixFixture f;
    MixerCore core;
    const int channels = static_cast<int>(state.range(0));
    core.setOpenChannels(static_cast<std::uint8_t>((1u << channels) - 1));
    for (int c = 0; c < channels; ++c)
        core.play(c, f.waves[c], MixerCore::kLoopForever);
    for (auto _ : state) {
        for (std::size_t done = 0; done < kSecond; done += kDeviceFrames)
            core.mix(f.out.data(), kDeviceFrames);
        benchmark::DoNotOptimize(f.out.data());
        benchmark::ClobberMemory();
    }
}

// The same second of output through SDL_MixAudioFormat, one call per busy
// channel and device buffer, over the same waves.
void BM_MixSdl(benchmark::State& state)
{
    MixFixture f;
    const int channels = static_cast<int>(state.range(0));
    const std::size_t waveFrames = f.waves[0].frames();
    std::size_t position = 0;
    const Uint32 bytes = static_cast<Uint32>(f.out.size() * sizeof(std::int16_t));
    for (auto _ : state) {
        for (std::size_t done = 0; done < kSecond; done += kDeviceFrames) {
            std::fill(f.out.begin(), f.out.end(), 0);
            for (int c = 0; c < channels; ++c)
                SDL_MixAudioFormat(reinterpret_cast<Uint8*>(f.out.data()),
                                   reinterpret_cast<const Uint8*>(f.waves[c].samples.data() +
                                                                  position * kMixChannelsPerFrame),
                                   AUDIO_S16SYS, bytes, SDL_MIX_MAXVOLUME);
            position = (position + kDeviceFrames) % (waveFrames - kDeviceFrames);
        }
        benchmark::DoNotOptimize(f.out.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MixCore)->Arg(1)->Arg(2)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixSdl)->Arg(1)->Arg(2)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

// A 0.3 s cut sound as the game ships it, written once per run.
struct WaveOnDisk {
    TestFolder dir;
    std::string path;
    explicit WaveOnDisk(std::uint32_t rate)
    {
        path = (dir.path() / "cut.wav").string();
        const std::size_t frames = rate * 3 / 10;
        writeFile(path, pcmWave({1, 1, rate, 16}, frames,
                                [](std::size_t i, int) { return static_cast<int>((i * 131) % 30000) - 15000; }));
    }
};

void BM_LoadWaveFile(benchmark::State& state)
{
    setEnvironment("SDL_AUDIODRIVER", "dummy");
    WaveOnDisk file(static_cast<std::uint32_t>(state.range(0)));
    WaveMixer mixer;
    for (auto _ : state)
        mixer.releaseWave(WaveMixerProbe::loadWaveFile(mixer, file.path));
}

void BM_ReadFile(benchmark::State& state)
{
    WaveOnDisk file(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(file.path, std::ios::binary | std::ios::ate);
        std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}

BENCHMARK(BM_LoadWaveFile)->Arg(44100)->Arg(22050)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFile)->Arg(44100)->Arg(22050)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the ratios.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                // The name carries the run's settings ("/min_time:0.200").
                const std::string name = r.benchmark_name();
                times[name.substr(0, name.find("/min_time"))] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

void printRatio(const Recorder& rec, const char* what, const std::string& ours, const std::string& base,
                const char* target)
{
    const auto a = rec.times.find(ours), b = rec.times.find(base);
    if (a == rec.times.end() || b == rec.times.end())
        return;
    std::printf("%-44s %6.2fx %s\n", what, a->second / b->second, target);
}

// Frames from playWave on an idle channel until the wave's first sample is
// handed to the device, through a device opened as the mixer opens its own
// (dummy driver, paced in real time), timed on the device's thread.
struct LatencyProbe {
    MixerCore core;
    std::atomic<bool> armed{false};
    std::atomic<std::int64_t> firstSampleNs{0};

    static void SDLCALL fill(void* self, Uint8* stream, int len)
    {
        auto& p = *static_cast<LatencyProbe*>(self);
        auto* out = reinterpret_cast<std::int16_t*>(stream);
        const std::size_t frames = static_cast<std::size_t>(len) / 4;
        p.core.mix(out, frames);
        if (!p.armed)
            return;
        for (std::size_t i = 0; i < frames; ++i)
            if (out[2 * i] != 0) {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                // The sample sits i frames into the buffer handed over now.
                p.firstSampleNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() +
                                  static_cast<std::int64_t>(i) * 1000000000 / kMixRate;
                p.armed = false;
                return;
            }
    }
};

void measureLatency()
{
    setEnvironment("SDL_AUDIODRIVER", "dummy");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    LatencyProbe probe;
    probe.core.setOpenChannels(1);
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannelsPerFrame;
    want.samples = kDeviceFrames;
    want.callback = LatencyProbe::fill;
    want.userdata = &probe;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device, 0);

    MixWave blip;
    blip.samples.assign(64 * kMixChannelsPerFrame, 1000);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pauseUs(0, 15000);
    double sum = 0, worst = 0;
    const int trials = 60;
    for (int t = 0; t < trials; ++t) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(rng)));
        SDL_LockAudioDevice(device);
        probe.armed = true;
        probe.core.play(0, blip, 0);
        SDL_UnlockAudioDevice(device);
        const auto played = std::chrono::steady_clock::now().time_since_epoch();
        while (probe.armed)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double frames =
            static_cast<double>(probe.firstSampleNs -
                                std::chrono::duration_cast<std::chrono::nanoseconds>(played).count()) *
            kMixRate / 1e9;
        sum += std::max(frames, 0.0);
        worst = std::max(worst, frames);
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::printf("%-44s %6.2fx device buffer (mean %.0f frames; target <= 1)\n", "start latency, mean",
                sum / trials / kDeviceFrames, sum / trials);
    std::printf("%-44s %6.2fx device buffer (%.0f frames)\n", "start latency, worst", worst / kDeviceFrames,
                worst);
}

// Many cuts as in play: bursts of quick cuts, each burst heard to its end
// before the next, on a device that drains as fast as it can (disk driver
// to /dev/null, no pacing), so replaced waves keep ending and being let go.
void measureMemory()
{
    TestFolder game;
    writeFile(game.path() / "dat" / "1.wav",
              pcmWave({1, 1, 44100, 16}, 100, [](std::size_t i, int) { return static_cast<int>(i) + 1; }));
    setEnvironment("SDL_AUDIODRIVER", "disk");
    setEnvironment("SDL_DISKAUDIOFILE", "/dev/null");
    setEnvironment("SDL_DISKAUDIODELAY", "0");
    GameSound sound(GameFolder(game.path().string()), GameSound::Device::Opened);
    WaveMixer& mixer = sound.mixer();
    SoundEffects& effects = sound.effects();

    std::size_t after1k = 0, mostRetired = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 100000; ++i) {
        effects.play(Effect::Cut);
        mostRetired = std::max(mostRetired, SoundEffectsPeer::retiredCount(effects));
        if (i % 8 == 0)
            while (mixer.isWaveInUse(SoundEffectsPeer::keptWave(effects, Effect::Cut)))
                std::this_thread::yield();
        if (i == 1000)
            after1k = residentBytes();
    }
    const std::size_t after100k = residentBytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-44s %6.3fx (%.1f MiB vs %.1f MiB; target within 5 %%)\n", "resident set, 100,000 vs 1,000 cuts",
                static_cast<double>(after100k) / static_cast<double>(after1k), after100k / 1048576.0,
                after1k / 1048576.0);
    std::printf("%-44s %6zu (%.1f s for 100,000 cuts)\n", "most replaced waves held at once", mostRetired, seconds);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);

    std::printf("\n");
    printRatio(rec, "mixing 1 s, 1 busy channel, vs SDL_MixAudio", "BM_MixCore/1", "BM_MixSdl/1", "(target <= 1.5)");
    printRatio(rec, "mixing 1 s, 2 busy channels, vs SDL_MixAudio", "BM_MixCore/2", "BM_MixSdl/2", "(target <= 1.5)");
    // SDL's converter took about 8 and 80 times the reading; libsoxr must
    // cost no more.
    printRatio(rec, "LoadWaveFile 0.3 s 44,100 Hz, vs reading", "BM_LoadWaveFile/44100", "BM_ReadFile/44100",
               "(target <= 8)");
    printRatio(rec, "LoadWaveFile 0.3 s 22,050 Hz, vs reading", "BM_LoadWaveFile/22050", "BM_ReadFile/22050",
               "(target <= 80)");
    measureLatency();
    measureMemory();
    benchmark::Shutdown();
    return 0;
}
