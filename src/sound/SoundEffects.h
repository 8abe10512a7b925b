// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "audio/device/WaveMixer.h"
#include "files/FileIdentity.h"
#include "files/GameFolder.h"
#include "sound/EffectPlayer.h"

namespace darken {

// The game's sound effects on its mixer. Each effect is the wave of its
// file in the game folder (effectFile), queued on one channel behind the
// effects before it. The wave is read and converted on the mixer's loader
// thread, and kept for as long as the file stays the same (FileIdentity).
// A file replaced while the game runs is heard as the new one at its next
// play. No call throws: a sound that cannot be loaded or played is simply
// not heard.
class SoundEffects : public EffectPlayer {
public:
    // Every effect is queued on channel 0. Channels 0 and 1 are opened, as
    // the game always did; channel 1 stays silent.
    static constexpr int kChannel = 0;
    // The longest a cut's sound may wait for the sounds queued before it, in
    // mixer frames: one second.
    static constexpr std::uint64_t kCutSoundMaxWaitFrames = WaveMixer::kRate;

    // Opens the channels and starts loading the cut sound, without playing
    // it, so that the first cut finds it ready. The mixer must outlive this
    // object.
    SoundEffects(WaveMixer& mixer, GameFolder folder);
    // Releases the kept waves, and the replaced ones that have ended. Those
    // still playing stay with the mixer, which frees them when it goes.
    ~SoundEffects() override;
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Costs one stat of the effect's file while the file is unchanged. The
    // cut's sound is the one effect that may stay unheard: it is not queued
    // when the sounds ahead of it would make it wait more than
    // kCutSoundMaxWaitFrames.
    void play(Effect effect) noexcept override;
    // Every effect plays on the one device, so a resting device opens for
    // any of them. The effect's wave starts loading if it is not kept.
    void expect(Effect effect) noexcept override;

private:
    friend class SoundEffectsPeer;

    struct Kept {
        FileIdentity identity;
        // Owned: released through the mixer when replaced (through
        // retired_) or when this object goes.
        WaveHandle wave = nullptr;
    };

    // The effect's wave, loaded anew when its file changed; null when the
    // file is not there.
    WaveHandle waveFor(Effect effect);
    void releaseFinished() noexcept;

    WaveMixer& mixer_;
    GameFolder folder_;
    std::array<Kept, 2> kept_;
    // Owned: waves whose file was replaced, oldest first, released once
    // nothing of them is queued or playing, so that back-to-back effects
    // are not cut off.
    std::deque<WaveHandle> retired_;
};

// The effect's file inside the game folder: "dat/1.wav" for a cut,
// "dat/2.wav" for the technique's thunder.
std::string_view effectFile(Effect effect);

} // namespace darken
