// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "process/SaveGuardPlace.h"

namespace darken {

class GuardHold;

// One game per save file. A start takes the guard of its save before
// anything reads or writes the save, with a channel for the user alone: a
// lock file and a local socket on POSIX, a named pipe on Windows
// (GuardHold). A later start for the same save finds the guard held and
// asks the running game, over the channel, to come forward. Two games of one save would each write back what they had read,
// so the one closed last would undo the other's progress.
//
// A guard whose process is gone (killed, crashed) is stale and taken over.
// Where there is no place for a guard, the game starts unguarded, as it
// always did.
class SaveGuard : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Taken,         // this start holds the guard; the channel is open where it can be
        Unguarded,     // no place for a guard, or no lock file to be made there
        HeldElsewhere, // a live game holds it; it was asked to come forward
    };

    explicit SaveGuard(QObject* parent = nullptr);
    ~SaveGuard() override; // releases

    // Tries to take the guard at `place`. While a live game holds it, that
    // game is asked to come forward, with the desktop's `token` where there
    // is one (launchToken). A holder that does not answer yet may still be
    // starting: it is asked again, and the guard tried again, for
    // `patience`.
    static constexpr std::chrono::milliseconds kPatience{1000};
    Outcome take(const std::optional<SaveGuardPlace>& place, std::chrono::milliseconds patience = kPatience,
                 const std::string& token = {});
    // Closes the channel and gives the guard up for the next start. Nothing
    // may read or write the save after this.
    void release();

    // The most connections open at a time. More are dropped as they come,
    // so that the game never runs short of file descriptors for its save.
    static constexpr int kMaxConnections = 8;
    // How long a connection may take to send the request.
    static constexpr std::chrono::milliseconds kRequestTime{1000};

signals:
    // A later start for the same save asked for the game's window. `token`
    // is the one its desktop gave it, or empty.
    void comeForwardAsked(const std::string& token);

private:
    std::unique_ptr<GuardHold> hold_; // with its channel
};

// Sends the request to come forward to the game listening at `socket` (a
// SaveGuardPlace's), with `token` where the request can carry it. True
// once it went out within `timeout`.
bool askToComeForward(const std::string& socket, std::chrono::milliseconds timeout,
                      const std::string& token = {});

} // namespace darken
