// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

namespace darken {

// The sound effects that a screen asks for, named by what they are.
enum class Effect { Cut, Thunder };

// What the screens play their effects through. The game hands them its
// SoundEffects; a screen's test hands it a fake that records what was asked.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    // Never throws: an effect that cannot be played is not heard.
    virtual void play(Effect effect) noexcept = 0;
    // The effect may be asked for in a moment: a stroke is armed, the
    // screen is shown, or the button that plays it is pressed. The sound
    // gets ready, so that it is not heard late. Never throws.
    virtual void expect(Effect effect) noexcept = 0;
};

} // namespace darken
