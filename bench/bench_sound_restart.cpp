// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The first cut after the sound server restarts, against the first cut of
// a freshly started game, both on a private PulseAudio with a null sink
// and timed as PrivatePulseAudio_linux.h times a cut. The two take the same way
// to the recorder, so their difference is what the restart costs; the goal
// is within 10 ms.
// Also how long after the server's return the lost device was open again.
//
//   bench_sound_restart [rounds]   (5)

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "PrivatePulseAudio_linux.h"
#include "audio/device/WaveMixer.h"
#include "files/GameFolder.h"
#include "sound/GameSound.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace pulse;

namespace {

// The built game's folder, with its own cut sound.
const GameFolder kGameFolder(DARKEN_GAME_DIR);

double timedCut(GameSound& game, Recorder& recorder)
{
    return pulse::timedCut(recorder, [&] { game.effects().play(Effect::Cut); });
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Setup setup;
    if (const std::optional<int> status = setup.start("bench_sound_restart", argc, argv))
        return *status;
    Server& server = setup.server;
    Recorder& recorder = setup.recorder;

    std::vector<double> fresh, restarted, foundAgain;
    for (int i = 0; i < rounds; ++i) {
        GameSound game(kGameFolder, GameSound::Device::Opened);
        fresh.push_back(timedCut(game, recorder));
    }
    GameSound game(kGameFolder, GameSound::Device::Opened);
    for (int i = 0; i < rounds; ++i) {
        server.stop();
        recorder.stop();
        spin(std::chrono::milliseconds(1500));
        if (!server.start())
            return 1;
        const auto back = Clock::now();
        recorder.start();
        if (!spinUntil([&] { return WaveMixerProbe::isOutputRunning(game.mixer()); }, std::chrono::seconds(5)))
            return 1;
        foundAgain.push_back(msBetween(back, Clock::now()));
        restarted.push_back(timedCut(game, recorder));
    }
    server.stop();
    recorder.stop();

    const double f = median(fresh), r = median(restarted);
    std::printf("first cut of a fresh game:           %6.1f ms (median of %d)\n", f, rounds);
    std::printf("first cut after the server restarts: %6.1f ms (median of %d), %+.1f ms, ratio %.2f\n", r,
                rounds, r - f, f > 0 ? r / f : 0.0);
    std::printf("  each (ms): fresh%s; after a restart%s\n", list(fresh).c_str(), list(restarted).c_str());
    std::printf("device open again after the server:  %6.1f ms (median; looked for once a second)\n",
                median(foundAgain));
    if (f < 0 || r < 0) {
        std::printf("bench_sound_restart: a cut was not heard\n");
        return 1;
    }
    return 0;
}
