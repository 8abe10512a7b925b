// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "sound/SoundEffects.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace darken {

namespace {

struct EffectSound {
    Effect effect;
    std::string_view file;
    // Only the cut sound comes at the player's pace, as fast as he can
    // swing. Queued without a bound, it would lag ever further behind the
    // cuts. So it is queued only while the sounds ahead of it end within a
    // second. That is measured on the mixer's own clock (the frames still
    // queued on the channel), so it holds for a cut sound of any length. A
    // few quick cuts are still all heard, back to back, and a cut whose
    // sound is left out still counts. The thunder comes one press at a
    // time and always waits its turn.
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

static_assert(std::size(kEffectSounds) == 2, "SoundEffects keeps one wave for each effect");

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
    // The cut sound starts loading at once, to be ready for the first cut.
    try {
        waveFor(Effect::Cut);
    } catch (...) {
        // Start-up goes on silently without the cut sound.
    }
}

SoundEffects::~SoundEffects()
{
    releaseFinished();
    for (const Kept& kept : kept_) {
        if (!kept.wave)
            continue;
        try {
            mixer_.releaseWave(kept.wave);
        } catch (...) {
            // The mixer refused: nothing to tell anyone.
        }
    }
}

WaveHandle SoundEffects::waveFor(Effect effect)
{
    const std::string path = folder_.file(soundOf(effect).file);
    const std::optional<FileIdentity> identity = identityOf(path);
    if (!identity)
        return nullptr;
    Kept& kept = kept_[static_cast<std::size_t>(effect)];
    if (kept.wave && kept.identity == *identity)
        return kept.wave;
    // The replaced wave moves to retired_ before the new load starts. A
    // load that throws then leaves it in one place, not in two.
    if (kept.wave)
        retired_.push_back(kept.wave);
    kept.wave = nullptr;
    kept.wave = mixer_.loadWaveFileInBackground(path);
    kept.identity = *identity;
    return kept.wave;
}

void SoundEffects::play(Effect effect) noexcept
{
    const EffectSound& sound = soundOf(effect);
    try {
        releaseFinished();
        if (sound.mayStayUnheard && mixer_.framesQueued(kChannel) > kCutSoundMaxWaitFrames)
            return;
        const WaveHandle wave = waveFor(effect);
        if (!wave)
            return;
        mixer_.playWave(kChannel, wave, 0);
    } catch (...) {
        // A sound that fails is not heard; the game goes on.
    }
}

void SoundEffects::expect(Effect effect) noexcept
{
    mixer_.wake();
    // A wave not kept yet, or changed, starts loading now rather than at
    // the play, which would find it still loading.
    try {
        waveFor(effect);
    } catch (...) {
        // The play tries again.
    }
}

void SoundEffects::releaseFinished() noexcept
{
    // Every effect plays once on the one channel, so the waves end in about
    // the order they were replaced, which is the order of retired_. A wave
    // that was never played is not in use at all. Each call releases what
    // ended since the last call and looks at one wave more, so its cost
    // does not grow with the length of the game. A wave behind one still in
    // use waits for it.
    while (!retired_.empty() && !mixer_.isWaveInUse(retired_.front())) {
        try {
            mixer_.releaseWave(retired_.front());
        } catch (...) {
            // Only a handle the mixer no longer knows fails; dropping it is right.
        }
        retired_.pop_front();
    }
}

} // namespace darken
