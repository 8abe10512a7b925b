// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Cuts at a steady pace, as a fast player makes them, through the real sound
// routines and mixer with the game's own cut sound, on a simulated clock:
// between two cuts the mixer gives exactly the frames a 44,100 Hz device
// would take in that time, at once, so 100,000 cuts take seconds, not hours.
//
// Per pace and number of cuts it prints the longest wait from a cut to the
// start of its sound, the most sounds waiting, the resident memory and the
// time per cut, each as a ratio against the first 1,000 cuts of that pace.
//
//   bench_cut_pace [cuts]   fewer than 100,000 cuts, to try a slow build

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ResidentMemory.h"
#include "audio/MixerCore.h"
#include "audio/device/WaveMixer.h"
#include "sound/GameSound.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

namespace {

constexpr std::size_t kDeviceFrames = 512;
constexpr int kBaselineCuts = 1000;
constexpr int kPieceCuts = 100;
const int kSizes[] = {1000, 10000, 100000};
const double kPaces[] = {3, 10, 50};

// CPU time of this thread: other processes on the machine do not count.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figures {
    std::uint64_t longestWaitFrames = 0; // over all cuts so far
    std::size_t mostWaiting = 0;         // over all cuts so far
    std::size_t resident = 0;            // after the last cut
    double secondsPerCut = 0;            // of the last kBaselineCuts cuts
    std::size_t heard = 0;               // cuts so far whose sound was queued
};

// The device: takes frames from the mixer as its callback would, a buffer
// at a time, without waiting for them to be played.
class SimulatedDevice {
public:
    explicit SimulatedDevice(WaveMixer& mixer) : mixer_(mixer), buffer_(kDeviceFrames * kMixChannelsPerFrame) {}

    void consumeUntil(std::uint64_t frame)
    {
        while (consumed_ < frame) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kDeviceFrames, frame - consumed_));
            WaveMixerProbe::pullFrames(mixer_, buffer_.data(), n);
            consumed_ += n;
        }
    }

private:
    WaveMixer& mixer_;
    std::vector<std::int16_t> buffer_;
    std::uint64_t consumed_ = 0;
};

// Runs `cuts` cuts at `pace` cuts a second; figures at each of kSizes.
std::vector<Figures> runPace(double pace, int cuts)
{
    GameSound game(GameFolder(DARKEN_GAME_DIR), GameSound::Device::LeftOff);
    WaveMixer& mixer = game.mixer();
    SimulatedDevice device(mixer);

    std::vector<Figures> out;
    Figures f;
    // The start frames of the heard cuts' sounds not started yet.
    std::deque<std::uint64_t> waiting;
    // Times per cut of the last ten pieces of 100 cuts; their median is
    // the time per cut of the last 1,000, with the moments the machine was
    // busy with something else left out.
    std::array<double, kBaselineCuts / kPieceCuts> pieces{};
    double pieceSeconds = 0;
    for (int i = 1; i <= cuts; ++i) {
        const auto now = static_cast<std::uint64_t>((i - 1) * static_cast<double>(kMixRate) / pace + 0.5);
        device.consumeUntil(now);
        while (!waiting.empty() && waiting.front() <= now)
            waiting.pop_front();

        const std::uint64_t ahead = mixer.framesQueued(SoundEffects::kChannel);
        const double start = threadSeconds();
        game.effects().play(Effect::Cut);
        pieceSeconds += threadSeconds() - start;
        // Queued: its sound starts when what was ahead of it has been mixed.
        if (mixer.framesQueued(SoundEffects::kChannel) > ahead) {
            ++f.heard;
            f.longestWaitFrames = std::max(f.longestWaitFrames, ahead);
            if (ahead > 0)
                waiting.push_back(now + ahead);
        }
        f.mostWaiting = std::max(f.mostWaiting, waiting.size());

        if (i % kPieceCuts == 0) {
            pieces[static_cast<std::size_t>(i / kPieceCuts) % pieces.size()] = pieceSeconds / kPieceCuts;
            pieceSeconds = 0;
        }
        if (i % kBaselineCuts == 0) {
            std::array<double, kBaselineCuts / kPieceCuts> sorted = pieces;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            f.secondsPerCut = sorted[sorted.size() / 2];
        }
        if (std::find(std::begin(kSizes), std::end(kSizes), i) != std::end(kSizes)) {
            f.resident = residentBytes();
            out.push_back(f);
        }
    }
    return out;
}

double ratio(double a, double b)
{
    return b > 0 ? a / b : (a > 0 ? 99.99 : 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    // The mixer is never activated; it only needs SDL's audio to start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int cuts = argc > 1 ? std::max(kBaselineCuts, std::atoi(argv[1])) : kSizes[2];

    std::printf("Cut sound %s/%s at a steady pace, simulated 44,100 Hz device; ratios against the first "
                "1,000 cuts of the same pace\n",
                DARKEN_GAME_DIR, std::string(effectFile(Effect::Cut)).c_str());
    std::printf("(targets: wait never above about 1.1 s; memory and time per cut within 5 %%)\n\n");
    std::printf("%7s %8s | %7s %12s | %7s %12s | %9s %9s | %7s %10s | %7s\n", "cuts/s", "cuts", "wait s",
                "wait ratio", "waiting", "ratio", "RSS MiB", "ratio", "us/cut", "ratio", "heard");
    std::fflush(stdout);
    const auto begun = std::chrono::steady_clock::now();
    for (double pace : kPaces) {
        // Each pace in a process of its own, so that memory an earlier one
        // left with the allocator is not counted against the next.
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child > 0) {
            int status = 0;
            waitpid(child, &status, 0);
            continue;
        }
        const std::vector<Figures> rows = runPace(pace, cuts);
        const Figures& base = rows.front();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Figures& f = rows[r];
            const double wait = static_cast<double>(f.longestWaitFrames) / kMixRate;
            std::printf("%7.0f %8d | %7.3f %11.3fx | %7zu %11.3fx | %9.1f %8.3fx | %7.2f %9.3fx | %6.1f%%\n", pace,
                        kSizes[r], wait,
                        ratio(static_cast<double>(f.longestWaitFrames), static_cast<double>(base.longestWaitFrames)),
                        f.mostWaiting,
                        ratio(static_cast<double>(f.mostWaiting), static_cast<double>(base.mostWaiting)),
                        f.resident / 1048576.0,
                        ratio(static_cast<double>(f.resident), static_cast<double>(base.resident)),
                        f.secondsPerCut * 1e6, ratio(f.secondsPerCut, base.secondsPerCut),
                        100.0 * static_cast<double>(f.heard) / kSizes[r]);
        }
        std::fflush(stdout);
        _exit(0);
    }
    std::printf("\n(wait: from the cut to the mixing of its sound's first frame; the device's %zu-frame buffer "
                "adds up to %.1f ms before it is heard; us/cut: play(Effect::Cut) in CPU time of the thread, the median of ten pieces of the last 1,000 cuts)\n",
                kDeviceFrames, 1000.0 * kDeviceFrames / kMixRate);
    std::printf("%.1f s in all\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    return 0;
}
