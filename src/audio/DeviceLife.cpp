// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/DeviceLife.h"

#include "audio/MixerCore.h"

namespace darken {

// Decides when the audio device should open, close, rest or be looked for again, without touching
// the device. The caller asks next(), carries out the action, and reports back through opened() or
// closed(); until then next() gives no further action. Requests and losses arriving meanwhile are
// only noted, and a later next() acts on them. Time comes in with the calls, and nextCheck() tells
// when asking again is worthwhile.
void DeviceLife::setActivated(bool on, Time now)
{
    if (on == activated_)
        return;
    activated_ = on;
    wanted_ = false;
    if (on) {
        if (!busy() && state_ != State::Open)
            state_ = State::Closed;
        firstOpen_ = FirstOpen::Pending;
        restAt_ = now;
    }
}

void DeviceLife::setRestTime(std::optional<Time> rest, Time now)
{
    restTime_ = rest;
    restAt_ = now;
}

// Wakes a resting device through wanted_, and in any state starts the rest time afresh.
void DeviceLife::soundMayCome(Time now)
{
    if (state_ == State::Resting)
        wanted_ = true;
    restAt_ = now;
}

void DeviceLife::lossSeen()
{
    if (state_ == State::Open)
        lost_ = true;
}

DeviceLife::Action DeviceLife::next(Time now, std::uint64_t framesQueued)
{
    if (busy())
        return Action::None;
    const auto start = [&](Action action) {
        // Remembered because opened() treats a failed open differently when the device was
        // resting.
        openedFrom_ = state_;
        state_ = State::Opening;
        openSince_ = now;
        wanted_ = false;
        busy_ = action;
        return action;
    };
    // The device counts as closed as soon as its close starts: what comes
    // meanwhile waits for the next open.
    const auto close = [&](State to) {
        state_ = to;
        busy_ = Action::Close;
        return Action::Close;
    };
    // Switching off during an open takes effect here: once opened() has reported, the open device
    // is closed again.
    if (!activated_) {
        if (state_ == State::Open)
            return close(State::Closed);
        state_ = State::Closed;
        return Action::None;
    }
    switch (state_) {
    case State::Closed:
        return start(Action::Open);
    case State::Resting:
        return wanted_ ? start(Action::Open) : Action::None;
    case State::Lost:
        return now >= lookAt_ ? start(Action::LookAgain) : Action::None;
    case State::Open:
        if (lost_)
            return close(State::Lost);
        if (!restTime_ || now < restAt_ + *restTime_)
            return Action::None;
        if (framesQueued == 0)
            return close(State::Resting);
        // The device rests a rest time after the queued sound has played.
        // An endless loop is looked at again a rest time later.
        restAt_ = now;
        // Frames are taken as seconds and divided by the rate only after the cast, which keeps
        // fractions of a second: at a rate of 1000, 1500 frames would add 1.5 s.
        if (framesQueued != MixerCore::kEndlessFrames)
            restAt_ += std::chrono::duration_cast<Time>(std::chrono::seconds(framesQueued)) / kMixRate;
        return Action::None;
    default:
        return Action::None;
    }
}

std::optional<DeviceLife::Time> DeviceLife::nextCheck() const
{
    if (busy() || !activated_)
        return std::nullopt;
    if (state_ == State::Lost)
        return lookAt_;
    // A noted loss needs no time, since next() acts on it at once.
    if (state_ == State::Open && restTime_ && !lost_)
        return restAt_ + *restTime_;
    return std::nullopt;
}

void DeviceLife::opened(bool ok, Time now)
{
    busy_ = Action::None;
    if (firstOpen_ == FirstOpen::Pending)
        firstOpen_ = ok ? FirstOpen::Opened : FirstOpen::Failed;
    lost_ = false;
    if (ok) {
        state_ = State::Open;
        restAt_ = now;
        return;
    }
    // A failed wake-up goes back to resting and waits for the next soundMayCome(), as start()
    // cleared wanted_. Other failures count as lost and are retried after kLookAgainEvery.
    state_ = openedFrom_ == State::Resting ? State::Resting : State::Lost;
    lookAt_ = now + kLookAgainEvery;
}

void DeviceLife::closed(Time now)
{
    busy_ = Action::None;
    lost_ = false;
    // Switched off during the close, the device ends as closed, whichever state the close was
    // heading for.
    if (!activated_)
        state_ = State::Closed;
    lookAt_ = now + kLookAgainEvery;
}

DeviceLife::State DeviceLife::state(Time now) const
{
    // Hung is only reported, not stored, so a late opened() still finishes the open normally.
    if (state_ == State::Opening && now - openSince_ >= kOpenHangsAfter)
        return State::Hung;
    return state_;
}

const char* toString(DeviceLife::State state)
{
    switch (state) {
    case DeviceLife::State::Closed:
        return "closed";
    case DeviceLife::State::Opening:
        return "opening";
    case DeviceLife::State::Hung:
        return "hung";
    case DeviceLife::State::Open:
        return "open";
    case DeviceLife::State::Resting:
        return "resting";
    case DeviceLife::State::Lost:
        return "lost";
    }
    return "?";
}

} // namespace darken
