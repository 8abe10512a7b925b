// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuard.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>
#include <algorithm>

#include "process/ComeForwardRequest.h"
#include "process/GuardHold.h"

namespace darken {

// The guard's decisions, for a maintainer: off unless QT_LOGGING_RULES
// turns on samurai-darken.guard.
Q_LOGGING_CATEGORY(guardLog, "samurai-darken.guard", QtWarningMsg)

SaveGuard::SaveGuard(QObject* parent) : QObject(parent) {}

// The hold was given a callback that captures `this`, so it is let go while this object is still
// whole.
SaveGuard::~SaveGuard()
{
    release();
}

// Each round tries the guard first and asks its holder only when that fails, so a holder that
// quits in the meantime is replaced rather than asked. HeldElsewhere comes both when a request
// went out and when patience ran out without one. The calling thread is blocked throughout.
SaveGuard::Outcome SaveGuard::take(const std::optional<SaveGuardPlace>& place,
                                   std::chrono::milliseconds patience, const std::string& token)
{
    using namespace std::chrono_literals;
    using Result = HoldAttempt::Result;
    // Whatever an earlier call held is given up first, so hold_ is set after this call only when
    // it returns Taken.
    release();
    if (!place) {
        qCInfo(guardLog) << "no place for a guard: unguarded";
        return Outcome::Unguarded;
    }
    const QDeadlineTimer deadline(patience);
    bool toldHeld = false;
    for (;;) {
        HoldAttempt attempt =
            tryToHold(*place, [this](const std::string& asked) { emit comeForwardAsked(asked); });
        if (attempt.result == Result::Taken) {
            hold_ = std::move(attempt.hold);
            return Outcome::Taken;
        }
        if (attempt.result == Result::Unusable)
            return Outcome::Unguarded;
        if (!toldHeld) {
            const std::string who = attempt.holder.empty() ? "" : ", " + attempt.holder;
            qCInfo(guardLog).noquote() << "another game holds the save" + QString::fromStdString(who);
            toldHeld = true;
        }
        // remainingTime() is 0 once the deadline has passed, and a timeout
        // of 0 would leave the ask unbounded (SO_SNDTIMEO). The floor also
        // gives the last ask time to go out.
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        // With 30 ms left the ask still gets 100 ms, so the call can run past `patience`. An empty
        // socket name means there is nobody to ask, and only the guard is tried again.
        if (!place->socket.empty() && askToComeForward(place->socket, std::max(left, 100ms), token)) {
            qCInfo(guardLog) << "asked it to come forward; the request went out";
            break;
        }
        // Tested after the attempt and the ask, so even a `patience` of 0 gets one of each.
        if (deadline.hasExpired()) {
            qCInfo(guardLog) << "it did not take the request in time; this start ends";
            break;
        }
        QThread::msleep(50);
    }
    return Outcome::HeldElsewhere;
}

// Does nothing when no guard is held, so take() and the destructor call it without checking.
void SaveGuard::release()
{
    hold_.reset();
}

bool askToComeForward(const std::string& socket, std::chrono::milliseconds timeout, const std::string& token)
{
    return sendToHolder(socket, timeout, comeForwardRequest(token));
}

} // namespace darken
