// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The first cut after the sound device has rested against a cut during
// play, both on a private PulseAudio with a null sink and timed as
// PrivatePulseAudio_linux.h times a cut. In both, the mixer is told a quick
// stroke ahead that a cut may come (SoundEffects::expect when the stroke is
// armed, then play(Effect::Cut) 30 ms later), as the training screen does;
// after a rest, that notice opens the device. Also the first cut after a
// rest with no notice, which opens the device itself: it is heard only when
// the device opens within a tick of it, and never later. The goal: within
// one tick (10 ms) of a cut during play.
//
//   bench_sound_rest [rounds]   (5)

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "PrivatePulseAudio_linux.h"
#include "audio/device/WaveMixer.h"
#include "files/GameFolder.h"
#include "sound/GameSound.h"
#include "audio/device/WaveMixerProbe.h"

using namespace darken;

using namespace pulse;

namespace {

constexpr auto kStroke = std::chrono::milliseconds(30);

struct Cuts {
    std::vector<double> inPlay, afterRest, afterRestUnannounced;
};

double strokeAndCut(GameSound& game, Recorder& recorder, bool announced)
{
    return timedCut(
        recorder, [&] { game.effects().play(Effect::Cut); },
        [&] {
            if (announced) {
                game.effects().expect(Effect::Cut);
                spin(kStroke);
            }
        });
}

// The device counts as resting as soon as its close starts, on the mixer's
// thread; the stream goes once the close is done.
bool rest(GameSound& game)
{
    return spinUntil([&] { return !WaveMixerProbe::isOutputRunning(game.mixer()) && Server::streams() == 0; },
                     GameSound::kRestTime * 3);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Setup setup;
    if (const std::optional<int> status = setup.start("bench_sound_rest", argc, argv))
        return *status;
    Server& server = setup.server;
    Recorder& recorder = setup.recorder;

    GameSound game(GameFolder(DARKEN_GAME_DIR), GameSound::Device::ClosedAtRest);
    Cuts cuts;
    int streamsAtRest = -1;
    for (int i = 0; i < rounds; ++i) {
        cuts.inPlay.push_back(strokeAndCut(game, recorder, true));
        if (!rest(game)) {
            std::printf("bench_sound_rest: the device never rested\n");
            return 1;
        }
        streamsAtRest = std::max(streamsAtRest, Server::streams());
        cuts.afterRest.push_back(strokeAndCut(game, recorder, true));
        if (!rest(game))
            return 1;
        const double unannounced = strokeAndCut(game, recorder, false);
        if (unannounced >= 0)
            cuts.afterRestUnannounced.push_back(unannounced);
    }
    server.stop();
    recorder.stop();

    const double p = median(cuts.inPlay), r = median(cuts.afterRest), u = median(cuts.afterRestUnannounced);
    std::printf("Cut to its sound at the null sink's monitor, median of %d (rest time %lld s)\n", rounds,
                static_cast<long long>(GameSound::kRestTime.count()));
    std::printf("a cut during play:                      %6.1f ms\n", p);
    std::printf("the first cut after a rest:             %6.1f ms, %+.1f ms, ratio %.2f (goal: within 10 ms)\n", r,
                r - p, p > 0 ? r / p : 0.0);
    std::printf("the same with no word of it before:     %6.1f ms, %+.1f ms, ratio %.2f (heard %zu of %d)\n", u,
                u - p, p > 0 ? u / p : 0.0, cuts.afterRestUnannounced.size(), rounds);
    std::printf("  each (ms): in play%s; after a rest%s; with no word%s\n", list(cuts.inPlay).c_str(),
                list(cuts.afterRest).c_str(), list(cuts.afterRestUnannounced).c_str());
    std::printf("streams on the server while the game rests: %d\n", streamsAtRest);
    if (p < 0 || r < 0) {
        std::printf("bench_sound_rest: a cut was not heard\n");
        return 1;
    }
    return 0;
}
