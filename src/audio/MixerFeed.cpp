// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/MixerFeed.h"

#include <algorithm>
#include <memory>

namespace darken {

// Turns play, remove and channel requests into numbered commands for the callback's mixer. send()
// puts each into the ring, or into waiting_ behind earlier ones when the ring is full; while no
// callback runs, it applies them on the spot. Queue lengths are what was asked here less what the
// mixer reports as ended, so they include commands still under way.
MixerFeed::MixerFeed(CallbackMixer& mixer) : mixer_(mixer) {}

MixerFeed::~MixerFeed()
{
    for (const MixerCommand& command : waiting_)
        if (command.kind == MixerCommand::Kind::AddNodes)
            delete command.nodes;
}

void MixerFeed::setCallbackRunning(bool running)
{
    direct_ = !running;
    if (direct_)
        applyHere();
}

void MixerFeed::applyHere()
{
    // One round runs even with nothing waiting, for commands already in the ring. As the ring
    // holds 64, 100 waiting ones need more than one round.
    do {
        flush();
        mixer_.applyCommands();
    } while (!waiting_.empty());
}

void MixerFeed::play(int channel, MixWave& wave, std::uint16_t loops)
{
    // Every instance on its way or in a queue holds one entry.
    if (playsAsked_ - mixer_.playsEnded() + 1 > nodesGiven_) {
        // With 64 entries given and 64 plays not ended, one more makes 65, so a new block goes
        // ahead of it. The command owns the block from here.
        MixerCommand nodes;
        nodes.kind = MixerCommand::Kind::AddNodes;
        nodes.nodes = std::make_unique<PlayNodeBlock>().release();
        send(nodes);
        nodesGiven_ += PlayNodeBlock::kNodes;
    }
    MixerCommand command;
    command.kind = MixerCommand::Kind::Play;
    command.channel = static_cast<std::uint8_t>(channel);
    command.wave = &wave;
    command.loops = loops;
    if (loops == MixerCore::kLoopForever)
        ++endlessAsked_[channel];
    else
        framesAsked_[channel] += std::uint64_t{wave.frames()} * (std::uint64_t{loops} + 1);
    ++playsAsked_;
    ++wave.asked;
    send(command);
}

std::uint64_t MixerFeed::remove(MixWave& wave)
{
    MixerCommand command;
    command.kind = MixerCommand::Kind::Remove;
    command.wave = &wave;
    send(command);
    return sent_;
}

void MixerFeed::setChannels(std::uint8_t mask)
{
    MixerCommand command;
    command.kind = MixerCommand::Kind::SetChannels;
    command.mask = mask;
    channels_ = mask;
    send(command);
}

void MixerFeed::dropQueues()
{
    send(MixerCommand{});
}

std::uint64_t MixerFeed::framesQueued(int channel) const
{
    if (channel < 0 || channel >= MixerCore::kChannels)
        return 0;
    if (endlessAsked_[channel] != mixer_.endlessEnded(channel))
        return MixerCore::kEndlessFrames;
    return framesAsked_[channel] - mixer_.framesEnded(channel);
}

std::uint64_t MixerFeed::longestQueue() const
{
    std::uint64_t longest = 0;
    for (int channel = 0; channel < MixerCore::kChannels; ++channel)
        longest = std::max(longest, framesQueued(channel));
    return longest;
}

bool MixerFeed::isInUse(const MixWave& wave) const
{
    return wave.asked != wave.ended.load();
}

bool MixerFeed::applied(std::uint64_t command) const
{
    // Commands keep the order they were sent in, so a count that reaches this number includes this
    // command.
    return mixer_.commandsApplied() >= command;
}

void MixerFeed::flush()
{
    while (!waiting_.empty() && mixer_.commands().push(waiting_.front()))
        waiting_.pop_front();
}

void MixerFeed::send(const MixerCommand& command)
{
    ++sent_;
    // Older commands go first. A new one that overtook them could put a play ahead of its queue
    // storage, or a Remove ahead of the play it has to take off.
    flush();
    if (!waiting_.empty() || !mixer_.commands().push(command))
        waiting_.push_back(command);
    if (direct_)
        applyHere();
}

} // namespace darken
