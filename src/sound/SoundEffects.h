#pragma once

#include <string>
#include <vector>

#include "platform/WaveMixer.h"

// The title screen's sound routines on its mixer WaveMix1. None of them ever
// throws: a sound that cannot be loaded or played is simply not heard.
class SoundEffects {
public:
    // The mixer must outlive this object.
    explicit SoundEffects(WaveMixer& mixer);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Loads dat/<fileName> afresh and queues it on channel 0.
    void PlayEffect(const std::string& fileName) noexcept;
    // Loads dat/1.wav into lastWave at start-up, without playing it.
    void PreloadSound() noexcept;
    // Releases lastWave at exit.
    void ReleaseSound() noexcept;

    WaveHandle lastWave() const { return lastWave_; }
    // Replaced waves not yet released because they were still queued or
    // playing when last looked at.
    std::size_t retiredCount() const { return retired_.size(); }

private:
    void retire(WaveHandle wave);
    void releaseFinished() noexcept;

    WaveMixer& mixer_;
    // Owned: released through the mixer by ReleaseSound.
    WaveHandle lastWave_ = nullptr;
    // Owned: waves that lastWave_ gave up, released once nothing of them is
    // queued or playing, so that back-to-back effects are not cut off.
    std::vector<WaveHandle> retired_;
};
