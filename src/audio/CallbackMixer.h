// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The part of the wave mixer that the audio callback runs. It alone owns
// the MixerCore. Every change reaches it through the command ring
// (MixerCommands.h), and the other threads learn what it did from the
// counts it publishes. So the callback never takes a lock and never waits.
//
// One thread at a time is its consumer: the audio callback while a device
// is open, otherwise the thread that holds the wave mixer's lock (which
// then applies each command at once). The hand-over happens only while no
// callback can run: before the device is started, and after its close has
// returned.

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "audio/MixerCommands.h"
#include "audio/MixerCore.h"

namespace darken {

class CallbackMixer {
public:
    using Time = std::chrono::nanoseconds;

    // An open device whose callback has not run for this long has a server
    // that stopped answering. What is queued would come late, so the next
    // callback drops it.
    static constexpr Time kStalledAfter = std::chrono::milliseconds(250);

    CallbackMixer() = default;
    // Applies what is left in the ring, so that the queue storage carried
    // by it is freed with the core.
    ~CallbackMixer();
    CallbackMixer(const CallbackMixer&) = delete;
    CallbackMixer& operator=(const CallbackMixer&) = delete;

    CommandRing& commands() { return ring_; }

    // Consumer side. Applies the commands, drops the queues when the
    // callback has stood still for kStalledAfter, then mixes `frames`
    // stereo frames into `out`.
    void render(std::int16_t* out, std::size_t frames, Time now) noexcept;
    // The same without a clock, for a caller that pulls the frames by hand.
    void mix(std::int16_t* out, std::size_t frames) noexcept;
    // Applies the commands, and nothing else.
    void applyCommands() noexcept;
    // Empties every queue, as for a device that went away.
    void dropQueues() noexcept;

    // Published for any thread. Frames taken off the channel's queue since
    // the start (mixed, dropped, removed, or refused at the play), and the
    // same for endless instances. A producer that counts what it asked for
    // knows from these what is still queued.
    std::uint64_t framesEnded(int channel) const;
    std::uint64_t endlessEnded(int channel) const;
    // Instances of any wave that left the mixer.
    std::uint64_t playsEnded() const { return playsEnded_.load(std::memory_order_acquire); }
    // Commands applied since the start.
    std::uint64_t commandsApplied() const { return applied_.load(std::memory_order_acquire); }
    // When render() last ran, or the device started.
    Time lastMix() const { return Time(lastMix_.load(std::memory_order_acquire)); }
    void setLastMix(Time t) { lastMix_.store(t.count(), std::memory_order_release); }

private:
    void applyWaiting() noexcept;
    void apply(const MixerCommand& command) noexcept;
    void publish() noexcept;

    MixerCore core_;
    CommandRing ring_;
    // The consumer's own counts of what the commands asked for.
    std::array<std::uint64_t, MixerCore::kChannels> framesAsked_{};
    std::array<std::uint64_t, MixerCore::kChannels> endlessAsked_{};
    std::uint64_t appliedSoFar_ = 0;

    std::array<std::atomic<std::uint64_t>, MixerCore::kChannels> framesEnded_{};
    std::array<std::atomic<std::uint64_t>, MixerCore::kChannels> endlessEnded_{};
    std::atomic<std::uint64_t> playsEnded_{0};
    std::atomic<std::uint64_t> applied_{0};
    std::atomic<Time::rep> lastMix_{0};
};

} // namespace darken
