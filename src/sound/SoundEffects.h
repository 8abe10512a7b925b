#pragma once

#include <string>

#include "platform/WaveMix.h"

// The title screen's sound routines on its mixer WaveMix1. None of them ever
// throws: a sound that cannot be loaded or played is simply not heard.
class SoundEffects {
public:
    explicit SoundEffects(TWaveMix& mixer);
    ~SoundEffects();

    // Loads dat/<fileName> afresh and queues it on channel 0.
    void PlayEffect(const std::string& fileName) noexcept;
    // Loads dat/1.wav into lastWave at start-up, without playing it.
    void PreloadSound() noexcept;
    // Releases lastWave at exit.
    void ReleaseSound() noexcept;

    WaveHandle lastWave() const { return lastWave_; }

private:
    TWaveMix& mixer_;
    WaveHandle lastWave_ = nullptr;
    struct Retired;
    Retired* retired_ = nullptr; // replaced waves awaiting release; owned
};
