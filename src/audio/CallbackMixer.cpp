// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/CallbackMixer.h"

#include <memory>

namespace darken {

// Carries out the commands waiting in the ring on the core, mixes, and then publishes counts for
// other threads. The consumer's entry points that apply commands do so before mixing and publish
// last, so a reader sees counts that include the latest call. The asked counts belong to the
// consumer alone; only the atomics are shared.
CallbackMixer::~CallbackMixer()
{
    applyCommands();
}

void CallbackMixer::render(std::int16_t* out, std::size_t frames, Time now) noexcept
{
    // Comes before the stall check, so plays still waiting in the ring are dropped with the queued
    // ones.
    applyWaiting();
    // The server stood still for a while: what was queued before that
    // would now come late.
    if (now - lastMix() > kStalledAfter)
        core_.dropQueues();
    setLastMix(now);
    core_.mix(out, frames);
    publish();
}

void CallbackMixer::mix(std::int16_t* out, std::size_t frames) noexcept
{
    applyWaiting();
    core_.mix(out, frames);
    publish();
}

void CallbackMixer::applyCommands() noexcept
{
    applyWaiting();
    publish();
}

void CallbackMixer::applyWaiting() noexcept
{
    MixerCommand command;
    while (ring_.pop(command))
        apply(command);
}

void CallbackMixer::dropQueues() noexcept
{
    core_.dropQueues();
    publish();
}

void CallbackMixer::apply(const MixerCommand& command) noexcept
{
    switch (command.kind) {
    case MixerCommand::Kind::Play: {
        // Loops are repeats after the first pass: 1000 frames with 2 loops count as 3000. Widening
        // to 64 bits first keeps the sum and the product from wrapping at 32.
        MixWave& wave = *command.wave;
        if (command.loops == MixerCore::kLoopForever)
            ++endlessAsked_[command.channel];
        else
            framesAsked_[command.channel] += std::uint64_t{wave.frames()} * (std::uint64_t{command.loops} + 1);
        // A refused play counts as ended at once.
        core_.play(command.channel, wave, command.loops);
        break;
    }
    case MixerCommand::Kind::Remove:
        core_.remove(*command.wave);
        break;
    case MixerCommand::Kind::SetChannels:
        core_.setOpenChannels(command.mask);
        break;
    case MixerCommand::Kind::Drop:
        core_.dropQueues();
        break;
    case MixerCommand::Kind::AddNodes:
        // The command carries a bare pointer, and ownership passes to the core here.
        core_.addNodes(std::unique_ptr<PlayNodeBlock>(command.nodes));
        break;
    }
    ++appliedSoFar_;
}

void CallbackMixer::publish() noexcept
{
    for (int i = 0; i < MixerCore::kChannels; ++i) {
        // Ended is asked less still queued: 3000 asked with 1000 left gives 2000.
        framesEnded_[i].store(framesAsked_[i] - core_.endingFrames(i), std::memory_order_release);
        endlessEnded_[i].store(endlessAsked_[i] - core_.endlessPlays(i), std::memory_order_release);
    }
    playsEnded_.store(core_.playsEnded(), std::memory_order_release);
    // Stored last with release, so a thread that reads this count also sees the ended counts
    // belonging to it.
    applied_.store(appliedSoFar_, std::memory_order_release);
}

std::uint64_t CallbackMixer::framesEnded(int channel) const
{
    if (channel < 0 || channel >= MixerCore::kChannels)
        return 0;
    return framesEnded_[channel].load(std::memory_order_acquire);
}

std::uint64_t CallbackMixer::endlessEnded(int channel) const
{
    if (channel < 0 || channel >= MixerCore::kChannels)
        return 0;
    return endlessEnded_[channel].load(std::memory_order_acquire);
}

} // namespace darken
