// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The life of the mixer's one output device, as plain logic: when to open
// it, when to close it at rest, and when to give a lost one up and look for
// it again. The mixer (audio/device/WaveMixer.cpp) runs the actions that next()
// asks for on a thread of its own and reports each outcome back. It needs
// that thread because each action can wait on the sound server for as long
// as the server hangs. Time is an input, so a test drives the time and
// plays the device's part itself.
//
// Not thread-safe: the mixer calls it under its own mutex.

#include <chrono>
#include <cstdint>
#include <optional>

namespace darken {

class DeviceLife {
public:
    using Time = std::chrono::nanoseconds;

    enum class State {
        Closed,  // not open; once activated, the next action opens it
        Opening, // an open is under way
        Hung,    // an open under way for longer than kOpenHangsAfter
        Open,    // taking sound
        Resting, // activated, closed after its rest time with nothing to play
        Lost,    // activated, but gone or never opened; looked for again
                 // every kLookAgainEvery
    };
    // What the device's thread does next. Every action but None is
    // answered: Open and LookAgain by opened(), Close by closed().
    enum class Action {
        None,
        Open,      // open the device
        Close,     // close the device
        LookAgain, // start the sound driver afresh, then open the device
    };
    // How the first open since activation went, for the start-up.
    enum class FirstOpen { Pending, Opened, Failed };

    static constexpr Time kLookAgainEvery = std::chrono::seconds(1);
    // An open that takes longer counts as hung. The start-up waits as long
    // for the first open.
    static constexpr Time kOpenHangsAfter = std::chrono::seconds(1);

    // Activation asks for an open, and deactivation closes what is open.
    // Either one waits until an action under way has been answered.
    void setActivated(bool on, Time now);
    bool activated() const { return activated_; }
    // Without a rest time an open device stays open.
    void setRestTime(std::optional<Time> rest, Time now);
    // A sound is queued, or may come in a moment. A resting device opens,
    // and an open one gets its whole rest time again. An open under way is
    // not asked for twice.
    void soundMayCome(Time now);
    // The open device stopped by itself (the server went away).
    void lossSeen();

    // The action to run now. framesQueued is the most that any channel
    // still has to play, so that a device does not rest with sound queued.
    Action next(Time now, std::uint64_t framesQueued);
    // When next() may have something to do without other news. None means
    // that only news wakes it.
    std::optional<Time> nextCheck() const;
    void opened(bool ok, Time now);
    void closed(Time now);

    State state(Time now) const;
    // Whether an action is under way (one at a time).
    bool busy() const { return busy_ != Action::None; }
    FirstOpen firstOpen() const { return firstOpen_; }

private:
    bool activated_ = false;
    State state_ = State::Closed;
    // The action under way, and the state its open started from. An open
    // from rest that fails goes back to rest, since another program may
    // hold the device. Any other failed open means the device is lost.
    Action busy_ = Action::None;
    State openedFrom_ = State::Closed;
    Time openSince_{};
    std::optional<Time> restTime_;
    Time restAt_{};
    Time lookAt_{};
    bool wanted_ = false;
    bool lost_ = false;
    FirstOpen firstOpen_ = FirstOpen::Pending;
};

const char* toString(DeviceLife::State state);

} // namespace darken
