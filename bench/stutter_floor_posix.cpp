// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The floor of bench_stutter: the least a program can do to play a wave
// through SDL. One device in the game's format and buffer size, and a bare
// callback that copies the wave, restarted by a flag; no lock, no queue.
//
//   stutter_floor WAVE
//
// WAVE must be 44,100 Hz 16-bit stereo. Each byte on standard input plays
// it from its start; the end of the input ends the program. Standard output
// says "ready" once the device plays, then, for each play, the steady
// clock's time of the play in nanoseconds (CLOCK_MONOTONIC, which the
// benchmark reads too).

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "BareDevice.h"

namespace {

struct Floor {
    Uint8* wave = nullptr;
    Uint32 bytes = 0;
    std::atomic<std::uint32_t> plays{0};
    // The callback's own.
    std::uint32_t playsSeen = 0;
    Uint32 position = 0;
};

void SDLCALL fill(void* userdata, Uint8* stream, int len)
{
    Floor& floor = *static_cast<Floor*>(userdata);
    const std::uint32_t plays = floor.plays.load(std::memory_order_acquire);
    if (plays != floor.playsSeen) {
        floor.playsSeen = plays;
        floor.position = 0;
    }
    if (floor.playsSeen == 0)
        floor.position = floor.bytes;
    const Uint32 take = std::min<Uint32>(static_cast<Uint32>(len), floor.bytes - floor.position);
    std::memcpy(stream, floor.wave + floor.position, take);
    std::memset(stream + take, 0, static_cast<std::size_t>(len) - take);
    floor.position += take;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        return 1;
    Floor floor;
    SDL_AudioSpec spec{};
    if (!SDL_LoadWAV(argv[1], &spec, &floor.wave, &floor.bytes) || spec.freq != 44100 ||
        spec.format != AUDIO_S16SYS || spec.channels != 2) {
        std::fprintf(stderr, "stutter_floor: %s is not 44,100 Hz 16-bit stereo\n", argv[1]);
        return 1;
    }
    const SDL_AudioDeviceID device = openBareDevice(fill, &floor);
    if (!device) {
        std::fprintf(stderr, "stutter_floor: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    char byte;
    while (read(0, &byte, 1) == 1) {
        const auto at = std::chrono::steady_clock::now().time_since_epoch();
        floor.plays.fetch_add(1, std::memory_order_release);
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(at).count()));
        std::fflush(stdout);
    }
    SDL_CloseAudioDevice(device);
    SDL_FreeWAV(floor.wave);
    SDL_Quit();
    return 0;
}
