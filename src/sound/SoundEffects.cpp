#include "sound/SoundEffects.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct EffectSound {
    Effect effect;
    std::string_view file;
    // Only the cut sound comes at the player's pace, as fast as he can
    // swing: queued without a bound it would lag ever further behind the
    // cuts. So it is queued only while the sounds ahead of it end within a
    // second, measured on the mixer's own clock (the frames still queued on
    // the channel), which holds for a cut sound of any length. A few cuts in
    // quick succession are still all heard back to back, and a silent cut is
    // still a cut. The thunder, one press at a time, always waits its turn.
    bool mayStayUnheard;
};

constexpr EffectSound kEffectSounds[] = {
    {Effect::Cut, "dat/1.wav", true},
    {Effect::Thunder, "dat/2.wav", false},
};

const EffectSound& soundOf(Effect effect)
{
    return *std::find_if(std::begin(kEffectSounds), std::end(kEffectSounds),
                         [effect](const EffectSound& s) { return s.effect == effect; });
}

constexpr std::uint8_t kOpenChannels = (1u << 0) | (1u << 1);

} // namespace

std::string_view effectFile(Effect effect)
{
    return soundOf(effect).file;
}

SoundEffects::SoundEffects(WaveMixer& mixer, GameFolder folder)
    : mixer_(mixer), folder_(std::move(folder))
{
    mixer_.setChannels(kOpenChannels);
    try {
        lastWave_ = mixer_.loadWaveFile(folder_.file(effectFile(Effect::Cut)));
    } catch (...) {
        // Start-up goes on silently without the cut sound.
    }
}

SoundEffects::~SoundEffects()
{
    releaseFinished();
    try {
        mixer_.releaseWave(lastWave_);
    } catch (...) {
        // Nothing was loaded, or the mixer refused: nothing to tell anyone.
    }
}

void SoundEffects::play(Effect effect) noexcept
{
    const EffectSound& sound = soundOf(effect);
    try {
        releaseFinished();
        // Decided before loading: a sound that is not heard is not read.
        if (sound.mayStayUnheard && mixer_.framesQueued(kChannel) > kCutSoundMaxWaitFrames)
            return;
        // The wave about to be replaced goes to retired_ before loading, so
        // that nothing can fail between the load and the hand-over.
        if (lastWave_)
            retired_.push_back(lastWave_);
        WaveHandle wave = nullptr;
        try {
            wave = mixer_.loadWaveFile(folder_.file(sound.file));
        } catch (...) {
            // lastWave_ stays as it was, and only there.
            if (lastWave_)
                retired_.pop_back();
            throw;
        }
        lastWave_ = wave;
        mixer_.playWave(kChannel, wave, 0);
    } catch (...) {
        // A sound that fails is not heard; the game goes on.
    }
}

void SoundEffects::expect(Effect) noexcept
{
    mixer_.wake();
}

void SoundEffects::releaseFinished() noexcept
{
    // Every effect plays once on the one channel, so the waves end in the
    // order they were queued, which is the order of retired_ (a wave that
    // was never played is not in use at all). Waves behind the first one
    // still in use are still in use too: each call releases what ended
    // since the last one and looks at one wave more, however long the game.
    while (!retired_.empty() && !mixer_.isWaveInUse(retired_.front())) {
        try {
            mixer_.releaseWave(retired_.front());
        } catch (...) {
            // Only a handle the mixer no longer knows fails; dropping it is right.
        }
        retired_.pop_front();
    }
}
