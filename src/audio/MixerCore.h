// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The mixing of the wave mixer, without any audio device. It has eight
// channels, each a queue of wave instances played back to back, and sums
// them into one stream of 16-bit stereo frames at 44,100 Hz.
//
// Not thread-safe: one thread at a time owns it (the audio callback, see
// CallbackMixer). Nothing in it allocates or frees, apart from addNodes
// taking a block and the destructor: queue entries come from preallocated
// blocks and go back to a free list.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace darken {

inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannelsPerFrame = 2;

// A count that the mixing thread raises and other threads read. A copy
// carries the value, so that a wave stays a plain value.
class PublishedCount {
public:
    PublishedCount() = default;
    PublishedCount(const PublishedCount& other) : value_(other.load()) {}
    PublishedCount& operator=(const PublishedCount& other)
    {
        value_.store(other.load(), std::memory_order_release);
        return *this;
    }
    std::uint64_t load() const { return value_.load(std::memory_order_acquire); }
    void add(std::uint64_t n) { value_.store(value_.load(std::memory_order_relaxed) + n, std::memory_order_release); }

private:
    std::atomic<std::uint64_t> value_{0};
};

// A loaded wave in the output format, ready to mix.
struct MixWave {
    std::vector<std::int16_t> samples; // interleaved left, right
    // Queued or playing instances; changed only by the mixer.
    std::uint32_t instances = 0;
    // Instances that left the mixer since the wave was made: played out,
    // dropped, removed, or refused at play(). The thread that plays the
    // wave counts what it asked for, and the wave is in use while the two
    // differ.
    PublishedCount ended;
    // Instances asked for by the thread that plays it (MixerFeed).
    std::uint64_t asked = 0;

    std::size_t frames() const { return samples.size() / kMixChannelsPerFrame; }
};

// One queued or playing instance of a wave on a channel.
struct PlayNode {
    MixWave* wave = nullptr;
    std::size_t position = 0;     // next frame to mix
    std::uint16_t loopsLeft = 0;  // plays still to come after this one
    bool endless = false;
    PlayNode* next = nullptr;
};

// Queue storage. The caller allocates it where allocating is allowed and
// hands it to the mixer whole.
struct PlayNodeBlock {
    static constexpr std::size_t kNodes = 64;
    std::array<PlayNode, kNodes> nodes;
    std::unique_ptr<PlayNodeBlock> older;
};

class MixerCore {
public:
    static constexpr int kChannels = 8;
    // A loop count meaning "until released or the channel closes". The game
    // only ever plays a wave once; the value stays because it is what the
    // mixer's loop count has always meant.
    static constexpr std::uint16_t kLoopForever = 65535;
    // framesQueued() of a channel on which a wave loops endlessly.
    static constexpr std::uint64_t kEndlessFrames = UINT64_MAX;

    MixerCore();
    ~MixerCore();
    MixerCore(const MixerCore&) = delete;
    MixerCore& operator=(const MixerCore&) = delete;

    // Bit i set: channel i is open. Closing a channel drops its queue.
    void setOpenChannels(std::uint8_t mask);
    std::uint8_t openChannels() const { return open_; }
    bool isOpen(int channel) const;
    // Empties every queue; the channels stay open.
    void dropQueues();

    // Whether play() has a queue entry to use; if not, addNodes() first.
    bool hasSpareNode() const { return free_ != nullptr; }
    void addNodes(std::unique_ptr<PlayNodeBlock> block);

    // Appends the wave to the channel's queue, to play loops + 1 times, or
    // endlessly for kLoopForever. An idle channel starts it with the next
    // frame mixed; a busy one starts it when the last queued wave ends.
    // Returns false, and queues nothing, when the channel is not open or no
    // spare node is left.
    bool play(int channel, MixWave& wave, std::uint16_t loops);

    // Removes every queued or playing instance of the wave from all channels.
    void remove(const MixWave& wave);

    // Frames still to be mixed on the channel before it falls idle, which is
    // how long a wave queued now waits. kEndlessFrames while an endless loop
    // is queued. It is kept as a running count, so no walk of the queue is
    // needed.
    std::uint64_t framesQueued(int channel) const;
    // The two parts of framesQueued: frames of the instances that end, and
    // how many endless ones are queued. 0 for no such channel.
    std::uint64_t endingFrames(int channel) const;
    std::uint32_t endlessPlays(int channel) const;
    // Instances of any wave that left the mixer, as MixWave::ended counts.
    std::uint64_t playsEnded() const { return playsEnded_; }

    // Fills `frames` stereo frames: the open channels summed, clamped once.
    void mix(std::int16_t* out, std::size_t frames) noexcept;

private:
    struct Channel {
        PlayNode* head = nullptr;
        PlayNode* tail = nullptr;
        // Frames left in the queued instances that end, and the number of
        // endless ones.
        std::uint64_t frames = 0;
        std::uint32_t endless = 0;
    };

    void mixChannel(Channel& channel, std::int32_t* acc, std::size_t frames) noexcept;
    void popHead(Channel& channel) noexcept;
    void unqueue(Channel& channel, PlayNode* node) noexcept;
    void drop(Channel& channel) noexcept;
    void recycle(PlayNode* node) noexcept;

    std::array<Channel, kChannels> channels_{};
    std::uint8_t open_ = 0;
    PlayNode* free_ = nullptr;
    std::uint64_t playsEnded_ = 0;
    std::unique_ptr<PlayNodeBlock> blocks_;
};

} // namespace darken
