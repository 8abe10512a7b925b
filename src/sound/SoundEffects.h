#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform_base/GameFolder.h"
#include "platform_base/MixerCore.h"
#include "platform/WaveMixer.h"

// The two effects, files in dat/.
inline constexpr const char* kCutSound = "1.wav";
inline constexpr const char* kThunderSound = "2.wav";

// The mixer opens channels 0 and 1 (a bit set); every effect is queued on
// channel 0, and channel 1 stays open and silent.
inline constexpr std::uint8_t kOpenChannels = (1u << 0) | (1u << 1);
inline constexpr int kEffectChannel = 0;

// The longest a cut's sound may wait for the sounds queued before it, in
// mixer frames: one second.
inline constexpr std::uint64_t kCutSoundMaxWaitFrames = kMixRate;

// The game's sound routines on its mixer. None of them ever throws: a sound
// that cannot be loaded or played is simply not heard.
class SoundEffects {
public:
    // The mixer must outlive this object.
    SoundEffects(WaveMixer& mixer, GameFolder folder);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Loads dat/<fileName> afresh and queues it on channel 0, behind the
    // effects queued before it. The cut sound is the exception: when the
    // sounds ahead of it would make it wait more than kCutSoundMaxWaitFrames,
    // it is neither loaded nor queued.
    void playEffect(const std::string& fileName) noexcept;
    // Loads the cut sound into lastWave at start-up, without playing it.
    // Kept although the first cut loads its own copy: it is what start-up
    // has always done, and releasing it at exit is the one releaseSound
    // that a game without a cut still makes.
    void preloadSound() noexcept;
    // Releases lastWave at exit.
    void releaseSound() noexcept;

    WaveHandle lastWave() const { return lastWave_; }
    // Replaced waves not yet released because they were still queued or
    // playing when last looked at.
    std::size_t retiredCount() const { return retired_.size(); }

private:
    void releaseFinished() noexcept;

    WaveMixer& mixer_;
    GameFolder folder_;
    // Owned: released through the mixer by releaseSound.
    WaveHandle lastWave_ = nullptr;
    // Owned: waves that lastWave_ gave up, oldest first, released once
    // nothing of them is queued or playing, so that back-to-back effects
    // are not cut off.
    std::deque<WaveHandle> retired_;
};
