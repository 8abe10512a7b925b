// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The callers' side of the CallbackMixer: the one producer of its command
// ring, and a mirror of its queues that is exact at once after each
// command. A command that finds the ring full waits here, in order, for the
// next one. Queue storage is sent ahead of the plays that need it, so the
// callback never runs out and never allocates.
//
// Not thread-safe: the wave mixer calls it under its own lock, so the
// threads that feed the mixer take turns as the ring's one producer.

#include <cstdint>
#include <deque>

#include "audio/CallbackMixer.h"
#include "audio/MixerCommands.h"
#include "audio/MixerCore.h"

namespace darken {

class MixerFeed {
public:
    explicit MixerFeed(CallbackMixer& mixer);
    // Frees the queue storage that never reached the mixer.
    ~MixerFeed();
    MixerFeed(const MixerFeed&) = delete;
    MixerFeed& operator=(const MixerFeed&) = delete;

    // While no callback runs, this side is the mixer's consumer too: each
    // command is applied at once, so nothing waits in the ring. False
    // applies what is waiting before it returns.
    void setCallbackRunning(bool running);
    bool callbackRunning() const { return !direct_; }

    // The caller has checked that the channel is open. A play queued on a
    // channel that closes before the command is applied is not heard.
    void play(int channel, MixWave& wave, std::uint16_t loops);
    // Returns the command's number, for applied().
    std::uint64_t remove(MixWave& wave);
    void setChannels(std::uint8_t mask);
    void dropQueues();

    std::uint8_t channels() const { return channels_; }
    bool isOpen(int channel) const
    {
        return channel >= 0 && channel < MixerCore::kChannels && (channels_ & (1u << channel));
    }
    // As MixerCore::framesQueued, counting the commands not applied yet.
    std::uint64_t framesQueued(int channel) const;
    // The most that any channel still has to play.
    std::uint64_t longestQueue() const;
    // Whether an instance of the wave is queued or playing, or on its way.
    bool isInUse(const MixWave& wave) const;
    // Whether the mixer has applied the command of that number.
    bool applied(std::uint64_t command) const;

    // Moves commands that waited for room into the ring.
    void flush();
    // Whether a command still waits for room: then flush() soon.
    bool hasWaiting() const { return !waiting_.empty(); }

private:
    void send(const MixerCommand& command);
    void applyHere();

    CallbackMixer& mixer_;
    bool direct_ = true;
    std::deque<MixerCommand> waiting_;
    std::uint64_t sent_ = 0;
    std::uint8_t channels_ = 0;
    std::uint64_t framesAsked_[MixerCore::kChannels] = {};
    std::uint64_t endlessAsked_[MixerCore::kChannels] = {};
    std::uint64_t playsAsked_ = 0;
    // Queue entries given to the mixer; the core starts with one block.
    std::uint64_t nodesGiven_ = PlayNodeBlock::kNodes;
};

} // namespace darken
