// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The changes that reach the audio callback's mixer from the other threads,
// and the ring that carries them. The ring has one producer and one
// consumer, and neither side ever waits on the other: a push into a full
// ring, or a pop from an empty one, fails at once.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace darken {

struct MixWave;
struct PlayNodeBlock;

struct MixerCommand {
    enum class Kind : std::uint8_t {
        Play,        // queue `wave` on `channel`, to play loops + 1 times
        Remove,      // take every instance of `wave` off every channel
        SetChannels, // open the channels of `mask`, closing the others
        Drop,        // empty every queue, keeping the channels open
        AddNodes,    // take `nodes` as queue storage
    };
    Kind kind = Kind::Drop;
    std::uint8_t channel = 0;
    std::uint8_t mask = 0;
    std::uint16_t loops = 0;
    MixWave* wave = nullptr;
    // Owned by the command until the mixer takes it.
    PlayNodeBlock* nodes = nullptr;
};

class CommandRing {
public:
    static constexpr std::size_t kCapacity = 64;

    // Producer side.
    bool push(const MixerCommand& command) noexcept
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == kCapacity)
            return false;
        slots_[tail % kCapacity] = command;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer side.
    bool pop(MixerCommand& command) noexcept
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        command = slots_[head % kCapacity];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<MixerCommand, kCapacity> slots_{};
    // Counts of commands pushed and popped since the start. Apart, so that
    // the two sides do not share a cache line.
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

} // namespace darken
