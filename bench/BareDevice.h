// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The SDL audio device of the bare programs that the benchmarks measure the
// game against: 512 frames at 44,100 Hz, 16-bit stereo, as the game asks
// for its own, and no changes allowed. It starts playing at once. 0 when it
// did not open; SDL_GetError says why.

#include <SDL.h>

inline SDL_AudioDeviceID openBareDevice(SDL_AudioCallback callback, void* userdata = nullptr)
{
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = callback;
    want.userdata = userdata;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device)
        SDL_PauseAudioDevice(device, 0);
    return device;
}
