#include "sound/SoundEffects.h"

#include <algorithm>

SoundEffects::SoundEffects(WaveMixer& mixer, GameFolder folder)
    : mixer_(mixer), folder_(std::move(folder))
{
}

SoundEffects::~SoundEffects()
{
    // Waves still playing stay with the mixer, which frees them when it is
    // destroyed.
    releaseFinished();
}

void SoundEffects::PlayEffect(const std::string& fileName) noexcept
{
    try {
        releaseFinished();
        // Room for the wave about to be replaced, made before loading so
        // that nothing can fail between the load and the hand-over.
        retired_.reserve(retired_.size() + 1);
        const WaveHandle wave = mixer_.LoadWaveFile(folder_.file("\\dat\\" + fileName));
        retire(lastWave_);
        lastWave_ = wave;
        mixer_.PlayWave(kEffectChannel, wave, nullptr, 0, 0);
    } catch (...) {
        // A sound that fails is not heard; the game goes on.
    }
}

void SoundEffects::PreloadSound() noexcept
{
    try {
        lastWave_ = mixer_.LoadWaveFile(folder_.file(std::string("\\dat\\") + kCutSound));
    } catch (...) {
        // Start-up goes on silently without the cut sound.
    }
}

void SoundEffects::ReleaseSound() noexcept
{
    releaseFinished();
    try {
        mixer_.ReleaseWave(lastWave_);
        lastWave_ = nullptr;
    } catch (...) {
        // Nothing was loaded, or the mixer refused: nothing to tell anyone.
    }
}

void SoundEffects::retire(WaveHandle wave)
{
    if (wave)
        retired_.push_back(wave);
}

void SoundEffects::releaseFinished() noexcept
{
    const auto finished = std::partition(retired_.begin(), retired_.end(),
                                                [this](WaveHandle w) { return mixer_.IsWaveInUse(w); });
    for (auto it = finished; it != retired_.end(); ++it) {
        try {
            mixer_.ReleaseWave(*it);
        } catch (...) {
            // Only a handle the mixer no longer knows fails; dropping it is right.
        }
    }
    retired_.erase(finished, retired_.end());
}
