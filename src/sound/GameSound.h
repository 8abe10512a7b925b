#pragma once

#include <chrono>

#include "platform_base/GameFolder.h"
#include "platform/WaveMixer.h"
#include "sound/SoundEffects.h"

// The game's sound in one piece, set up in one place for the game, its
// tests and the benchmarks: the process's mixer, with its device opened or
// left off, and the sound effects on it. The effects go first, so that
// their last wave is released while the mixer still exists.
class GameSound {
public:
    enum class Device {
        Opened,       // the system's output device plays what is queued
        ClosedAtRest, // the same, but closed after kRestTime with nothing to
                      // play, and opened again by the next effect or word of
                      // one (SoundEffects::expect)
        LeftOff       // nothing drains the queues but WaveMixer::pullFrames
    };
    // Long enough that a player who pauses between strokes keeps the
    // device; a closed one opens in a few milliseconds, within the stroke
    // that arms it.
    static constexpr std::chrono::seconds kRestTime{3};

    // Throws WaveMixError when the mixer cannot be set up or the device not
    // opened.
    GameSound(const GameFolder& folder, Device device, const StreamLabels& labels = {});

    WaveMixer& mixer() { return mixer_; }
    SoundEffects& effects() { return effects_; }

private:
    WaveMixer mixer_;
    SoundEffects effects_;
};
