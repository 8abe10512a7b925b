// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/MixerCore.h"

#include <algorithm>
#include <limits>

namespace darken {

namespace {

// Frames summed per pass; the accumulator lives on the callback's stack.
constexpr std::size_t kPassFrames = 256;

} // namespace

// Mixes queued waves into 16-bit stereo while moving queue entries between one free list and the
// channel queues. play() links a free entry at a queue's tail; mix() sums the open channels from
// their heads and pops entries that are played out. Whichever way an entry leaves a queue,
// unqueue() settles the channel's frame count, and recycle() reports the instance as ended and
// frees the entry. A closed channel's queue is empty, since closing drops it and play() refuses
// it.
MixerCore::MixerCore()
{
    addNodes(std::make_unique<PlayNodeBlock>());
}

MixerCore::~MixerCore()
{
    // Unchained one by one: a long chain would otherwise be freed recursively.
    while (blocks_)
        blocks_ = std::move(blocks_->older);
}

void MixerCore::setOpenChannels(std::uint8_t mask)
{
    for (int i = 0; i < kChannels; ++i)
        if (!(mask & (1u << i)))
            drop(channels_[i]);
    open_ = mask;
}

void MixerCore::dropQueues()
{
    for (Channel& ch : channels_)
        drop(ch);
}

bool MixerCore::isOpen(int channel) const
{
    return channel >= 0 && channel < kChannels && (open_ & (1u << channel));
}

void MixerCore::addNodes(std::unique_ptr<PlayNodeBlock> block)
{
    if (!block)
        return;
    // A new entry has no wave, so recycle() only links it and counts nothing as ended.
    for (PlayNode& node : block->nodes)
        recycle(&node);
    block->older = std::move(blocks_);
    blocks_ = std::move(block);
}

bool MixerCore::play(int channel, MixWave& wave, std::uint16_t loops)
{
    if (!isOpen(channel) || !free_) {
        // A refused play counts as ended too; otherwise the wave's asked and ended counts would
        // never meet again and it would stay in use.
        wave.ended.add(1);
        ++playsEnded_;
        return false;
    }
    PlayNode* node = free_;
    free_ = node->next;
    *node = PlayNode{&wave, 0, loops, loops == kLoopForever, nullptr};
    ++wave.instances;

    Channel& ch = channels_[channel];
    // Only plays that end add frames: a 1,000-frame wave with loops 2 adds 3,000.
    if (node->endless)
        ++ch.endless;
    else
        ch.frames += std::uint64_t{wave.frames()} * (std::uint64_t{loops} + 1);
    if (ch.tail)
        ch.tail->next = node;
    else
        ch.head = node;
    ch.tail = node;
    return true;
}

void MixerCore::remove(const MixWave& wave)
{
    // A wave without instances is in no queue, so there is nothing to walk.
    if (wave.instances == 0)
        return;
    for (Channel& ch : channels_) {
        // The last entry kept becomes the tail, or null when the whole queue goes. link is the
        // pointer that leads to the current entry, so removing the head needs no case of its own.
        PlayNode* kept = nullptr;
        PlayNode** link = &ch.head;
        while (PlayNode* node = *link) {
            if (node->wave == &wave) {
                *link = node->next;
                unqueue(ch, node);
            } else {
                kept = node;
                link = &node->next;
            }
        }
        ch.tail = kept;
    }
}

std::uint64_t MixerCore::framesQueued(int channel) const
{
    return endlessPlays(channel) > 0 ? kEndlessFrames : endingFrames(channel);
}

std::uint64_t MixerCore::endingFrames(int channel) const
{
    return channel >= 0 && channel < kChannels ? channels_[channel].frames : 0;
}

std::uint32_t MixerCore::endlessPlays(int channel) const
{
    return channel >= 0 && channel < kChannels ? channels_[channel].endless : 0;
}

void MixerCore::mix(std::int16_t* out, std::size_t frames) noexcept
{
    // Eight channels of 16-bit samples sum to at most 262,144 in size, far inside 32 bits, so only
    // the final clamp limits them.
    std::int32_t acc[kPassFrames * kMixChannelsPerFrame];
    while (frames > 0) {
        const std::size_t n = std::min(frames, kPassFrames);
        const std::size_t samples = n * kMixChannelsPerFrame;
        std::fill_n(acc, samples, 0);
        for (int i = 0; i < kChannels; ++i)
            if (open_ & (1u << i))
                mixChannel(channels_[i], acc, n);
        for (std::size_t s = 0; s < samples; ++s)
            out[s] = static_cast<std::int16_t>(
                std::clamp<std::int32_t>(acc[s], std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
        out += samples;
        frames -= n;
    }
}

void MixerCore::mixChannel(Channel& ch, std::int32_t* acc, std::size_t frames) noexcept
{
    std::size_t done = 0;
    while (done < frames && ch.head) {
        PlayNode& node = *ch.head;
        const std::size_t length = node.wave->frames();
        // A wave that ends inside the pass leaves the rest to the next entry: with 100 frames left
        // of 256, the next one fills the other 156 without a gap.
        const std::size_t take = std::min(frames - done, length - node.position);
        const std::int16_t* src = node.wave->samples.data() + node.position * kMixChannelsPerFrame;
        std::int32_t* dst = acc + done * kMixChannelsPerFrame;
        for (std::size_t s = 0; s < take * kMixChannelsPerFrame; ++s)
            dst[s] += src[s];
        node.position += take;
        done += take;
        if (!node.endless)
            ch.frames -= take;
        if (node.position < length)
            continue;
        // An empty wave would loop forever without producing a frame.
        if (length > 0 && (node.endless || node.loopsLeft > 0)) {
            if (!node.endless)
                --node.loopsLeft;
            node.position = 0;
        } else {
            popHead(ch);
        }
    }
}

void MixerCore::popHead(Channel& ch) noexcept
{
    PlayNode* node = ch.head;
    // The head moves on first, because recycle() overwrites the entry's next.
    ch.head = node->next;
    if (!ch.head)
        ch.tail = nullptr;
    unqueue(ch, node);
}

// Takes what is left of the node off the channel's count and frees it.
void MixerCore::unqueue(Channel& ch, PlayNode* node) noexcept
{
    if (node->endless) {
        --ch.endless;
    } else if (node->wave) {
        // At frame 300 of 1,000 with loopsLeft 2, 700 + 2,000 = 2,700 frames come off. A wave
        // played out takes off 0, as mixChannel() has already counted its frames down.
        const std::uint64_t length = node->wave->frames();
        ch.frames -= length - node->position + std::uint64_t{node->loopsLeft} * length;
    }
    recycle(node);
}

void MixerCore::drop(Channel& ch) noexcept
{
    while (ch.head)
        popHead(ch);
}

void MixerCore::recycle(PlayNode* node) noexcept
{
    if (node->wave) {
        --node->wave->instances;
        // This is the last touch of the wave: once ended equals asked, it no longer counts as in
        // use.
        node->wave->ended.add(1);
        ++playsEnded_;
        node->wave = nullptr;
    }
    node->next = free_;
    free_ = node;
}

} // namespace darken
