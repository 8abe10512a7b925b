// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "process/ComeForwardRequest.h"
#include "process/ProcessCalls.h"

namespace darken {

// The guard's decisions, for a maintainer: off unless QT_LOGGING_RULES
// turns on samurai-darken.guard.
Q_LOGGING_CATEGORY(guardLog, "samurai-darken.guard", QtWarningMsg)

// The channel is a plain local socket under a QSocketNotifier, not Qt's
// QLocalServer. The network module would bring nine libraries (Kerberos, a
// proxy library, the resolver) into every start, for a socket this small.
// The socket is the same either way: a file of mode 0600 in the user's own
// 0700 folder.

namespace {

// One connection on the channel. It keeps what was sent so far, at most the
// longest request and one byte more, and drops itself after kRequestTime.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent, std::function<void(const std::string&)> onRequest)
        : QObject(parent), fd_(fd), onRequest_(std::move(onRequest)),
          notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this))
    {
        connect(notifier_, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(SaveGuard::kRequestTime, this, &Connection::drop);
    }
    ~Connection() override
    {
        delete notifier_; // before its descriptor goes
        closeSocket(fd_);
    }

private:
    void drop()
    {
        notifier_->setEnabled(false);
        deleteLater();
    }
    void read()
    {
        char bytes[kMaxRequestBytes + 1];
        std::size_t n = 0;
        switch (receiveSome(fd_, bytes, sizeof bytes - received_.size(), n)) {
        case Received::NothingYet:
            return;
        case Received::Ended: // or broken, before the whole request
            drop();
            return;
        case Received::Bytes:
            break;
        }
        received_.append(bytes, n);
        const RequestJudgement judged = judgeRequest(received_);
        switch (judged.verdict) {
        case RequestVerdict::Incomplete:
            return;
        case RequestVerdict::ComeForward:
            qCInfo(guardLog) << "a later start asks this game to come forward";
            drop();
            onRequest_(std::string(judged.token));
            return;
        case RequestVerdict::Refused:
            qCInfo(guardLog) << "refused a request that is not one";
            drop();
            return;
        }
    }

    int fd_;
    std::function<void(const std::string&)> onRequest_;
    QSocketNotifier* notifier_;
    std::string received_;
};

} // namespace

SaveGuard::SaveGuard(QObject* parent) : QObject(parent) {}

SaveGuard::~SaveGuard()
{
    release();
}

SaveGuard::Outcome SaveGuard::take(const std::optional<SaveGuardPlace>& place,
                                   std::chrono::milliseconds patience, const std::string& token)
{
    using namespace std::chrono_literals;
    release();
    if (!place) {
        qCInfo(guardLog) << "no usable runtime folder: unguarded";
        return Outcome::Unguarded;
    }
    lock_ = std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(place->lockFile)));
    // Only a lock whose process is gone is stale: a game may run for days.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(patience);
    bool toldHeld = false;
    for (;;) {
        // A lock file that the lock then takes was left by a game that is
        // gone: QLockFile removes it as stale.
        qint64 holder = 0;
        QString host, application;
        const bool lockLeft = lock_->getLockInfo(&holder, &host, &application);
        if (lock_->tryLock(0)) {
            if (lockLeft)
                qCInfo(guardLog) << "took over the stale lock of process" << holder << "at" << place->lockFile.c_str();
            else
                qCInfo(guardLog) << "lock taken:" << place->lockFile.c_str();
            openChannel(place->socket);
            return Outcome::Taken;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            qCInfo(guardLog) << "no lock file can be made at" << place->lockFile.c_str() << ": unguarded";
            lock_.reset();
            return Outcome::Unguarded;
        }
        if (!toldHeld) {
            qCInfo(guardLog) << "another game holds the save, process" << holder;
            toldHeld = true;
        }
        // remainingTime() is 0 once the deadline has passed, and a timeout
        // of 0 would leave the ask unbounded (SO_SNDTIMEO). The floor also
        // gives the last ask time to go out.
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (!place->socket.empty() && askToComeForward(place->socket, std::max(left, 100ms), token)) {
            qCInfo(guardLog) << "asked it to come forward; the request went out";
            break;
        }
        if (deadline.hasExpired()) {
            qCInfo(guardLog) << "it did not take the request in time; this start ends";
            break;
        }
        QThread::msleep(50);
    }
    lock_.reset();
    return Outcome::HeldElsewhere;
}

void SaveGuard::release()
{
    // The channel goes first, while the guard still makes the socket's file
    // ours.
    closeChannel();
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

void SaveGuard::openChannel(const std::string& socket)
{
    // A socket file here was left by a game that was killed. Nobody listens
    // on it, or the guard would not be ours. The 0700 folder keeps others
    // out from the start; the socket's mode says so too. The backlog holds
    // connections until the event loop accepts them, so it is not the limit
    // on open ones: acceptConnections takes every waiting one at once and
    // closes those over kMaxConnections. It only needs room for a burst
    // between two turns of the loop. A start that finds it full waits in
    // connect() for at most its timeout, then asks again.
    const int fd = listenAt(socket);
    // Without a channel the guard still holds. A later start waits its
    // second for an answer, then ends.
    if (fd < 0) {
        qCInfo(guardLog) << "no channel at" << socket.c_str() << "; the guard still holds";
        return;
    }
    qCInfo(guardLog) << "channel open at" << socket.c_str();
    listening_ = fd;
    socketPath_ = socket;
    channel_ = std::make_unique<QObject>();
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, channel_.get());
    connect(notifier, &QSocketNotifier::activated, this, &SaveGuard::acceptConnections);
}

void SaveGuard::closeChannel()
{
    if (listening_ < 0)
        return;
    channel_.reset(); // the notifier and the connections
    connections_ = 0;
    closeSocket(listening_);
    listening_ = -1;
    removeSocketFile(socketPath_);
    socketPath_.clear();
}

void SaveGuard::acceptConnections()
{
    int fd;
    while ((fd = acceptWaiting(listening_)) >= 0) {
        if (connections_ >= kMaxConnections) {
            closeSocket(fd);
            continue;
        }
        ++connections_;
        auto* connection = new Connection(fd, channel_.get(),
                                          [this](const std::string& token) { emit comeForwardAsked(token); });
        connect(connection, &QObject::destroyed, this, [this] { --connections_; });
    }
}

bool askToComeForward(const std::string& socket, std::chrono::milliseconds timeout, const std::string& token)
{
    return sendTo(socket, timeout, comeForwardRequest(token));
}

} // namespace darken
