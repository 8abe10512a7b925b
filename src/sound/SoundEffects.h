#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform_base/GameFolder.h"
#include "platform_base/MixerCore.h"
#include "platform/WaveMixer.h"
#include "sound/EffectPlayer.h"

// The game's sound effects on its mixer: each one the wave of its file in
// the game folder (effectFile), loaded afresh and queued on one channel
// behind the effects before it. None of them ever throws: a sound that
// cannot be loaded or played is simply not heard.
class SoundEffects : public EffectPlayer {
public:
    // Every effect is queued on channel 0. Channels 0 and 1 are opened, as
    // the game always has; channel 1 stays silent.
    static constexpr int kChannel = 0;
    // The longest a cut's sound may wait for the sounds queued before it, in
    // mixer frames: one second.
    static constexpr std::uint64_t kCutSoundMaxWaitFrames = kMixRate;

    // Opens the channels and loads the cut sound, without playing it. Kept
    // although the first cut loads its own copy: it is what start-up has
    // always done. The mixer must outlive this object.
    SoundEffects(WaveMixer& mixer, GameFolder folder);
    // Releases the last wave, and the replaced ones that have ended; those
    // still playing stay with the mixer, which frees them when it goes.
    ~SoundEffects() override;
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // A cut's sound is the one effect that may stay unheard: when the sounds
    // ahead of it would make it wait more than kCutSoundMaxWaitFrames, it is
    // neither loaded nor queued.
    void play(Effect effect) noexcept override;
    // Every effect plays on the one device: a device resting with nothing
    // to play opens for any of them.
    void expect(Effect effect) noexcept override;

    WaveHandle lastWave() const { return lastWave_; }
    // Replaced waves not yet released because they were still queued or
    // playing when last looked at.
    std::size_t retiredCount() const { return retired_.size(); }

private:
    void releaseFinished() noexcept;

    WaveMixer& mixer_;
    GameFolder folder_;
    // Owned: released through the mixer when this object goes.
    WaveHandle lastWave_ = nullptr;
    // Owned: waves that lastWave_ gave up, oldest first, released once
    // nothing of them is queued or playing, so that back-to-back effects
    // are not cut off.
    std::deque<WaveHandle> retired_;
};

// The effect's file inside the game folder: "dat/1.wav" for a cut,
// "dat/2.wav" for the technique's thunder.
std::string_view effectFile(Effect effect);
