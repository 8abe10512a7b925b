// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The system's part of the save's guard: how it is held, and the channel
// that takes a later start's request. SaveGuard decides when to try and
// whom to ask; a file named for the system defines these. On POSIX the
// guard is a lock file with a local socket beside it. On Windows the first
// instance of a named pipe is both the guard and the channel.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "process/SaveGuardPlace.h"

namespace darken {

// Holds the guard, and its channel where there is one, while it lives. Its
// connections are its children, served from the event loop.
class GuardHold : public QObject {
public:
    using OnRequest = std::function<void(const std::string& token)>;
    ~GuardHold() override = default;
};

struct HoldAttempt {
    enum class Result {
        Taken,         // `hold` holds the guard
        HeldElsewhere, // a live game holds it
        Unusable,      // the guard cannot be made here
    };
    Result result;
    std::unique_ptr<GuardHold> hold;
    // Who holds it, for the log: "process 1234", or empty when unknown.
    std::string holder;
};

// Tries once to take the guard at `place`, without waiting. Each request
// the channel takes later goes to `onRequest`.
HoldAttempt tryToHold(const SaveGuardPlace& place, GuardHold::OnRequest onRequest);

// Connects to the channel at `channel`, lets its game take the foreground
// where the system asks for that, and sends all of `bytes`. Waits at most
// `timeout` for each step. True once they went out.
bool sendToHolder(const std::string& channel, std::chrono::milliseconds timeout, const std::string& bytes);

} // namespace darken
