// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/GuardHold.h"

#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include "process/ComeForwardRequest.h"
#include "process/ProcessCalls.h"
#include "process/SaveGuard.h"

namespace darken {

Q_DECLARE_LOGGING_CATEGORY(guardLog)

// The channel is a plain local socket under a QSocketNotifier, not Qt's
// QLocalServer. The network module would bring nine libraries (Kerberos, a
// proxy library, the resolver) into every start, for a socket this small.
// The socket is the same either way: a file of mode 0600 in the user's own
// 0700 folder.

namespace {

// One connection on the channel. It drops itself after kRequestTime.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent, GuardHold::OnRequest onRequest)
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
        switch (receiveSome(fd_, bytes, reader_.room(), n)) {
        case Received::NothingYet:
            return;
        case Received::Ended: // or broken, before the whole request
            drop();
            return;
        case Received::Bytes:
            break;
        }
        const RequestJudgement judged = reader_.add(bytes, n);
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
    GuardHold::OnRequest onRequest_;
    QSocketNotifier* notifier_;
    RequestReader reader_;
};

// The lock file, and the listening socket with the connections it took,
// all children of the hold. The socket's file is this game's to remove
// while it holds the lock.
class LockAndSocket : public GuardHold {
public:
    LockAndSocket(std::unique_ptr<QLockFile> lock, OnRequest onRequest)
        : lock_(std::move(lock)), onRequest_(std::move(onRequest))
    {
    }
    ~LockAndSocket() override
    {
        // The channel goes first, while the lock still makes the socket's
        // file ours.
        closeChannel();
        lock_->unlock();
    }

    // A socket file here was left by a game that was killed. Nobody listens
    // on it, or the lock would not be ours. The 0700 folder keeps others
    // out from the start; the socket's mode says so too. The backlog holds
    // connections until the event loop accepts them, so it is not the limit
    // on open ones: acceptConnections takes every waiting one at once and
    // closes those over kMaxConnections. It only needs room for a burst
    // between two turns of the loop. A start that finds it full waits in
    // connect() for at most its timeout, then asks again.
    void openChannel(const std::string& socket)
    {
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
        notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &LockAndSocket::acceptConnections);
    }

private:
    void closeChannel()
    {
        if (listening_ < 0)
            return;
        // The notifier and the connections, before their descriptors go.
        qDeleteAll(children());
        closeSocket(listening_);
        removeSocketFile(socketPath_);
    }

    void acceptConnections()
    {
        int fd;
        while ((fd = acceptWaiting(listening_)) >= 0) {
            if (connections_ >= SaveGuard::kMaxConnections) {
                closeSocket(fd);
                continue;
            }
            ++connections_;
            auto* connection = new Connection(fd, this, onRequest_);
            connect(connection, &QObject::destroyed, this, [this] { --connections_; });
        }
    }

    std::unique_ptr<QLockFile> lock_;
    OnRequest onRequest_;
    QSocketNotifier* notifier_ = nullptr;
    int listening_ = -1;
    std::string socketPath_;
    int connections_ = 0;
};

} // namespace

HoldAttempt tryToHold(const SaveGuardPlace& place, GuardHold::OnRequest onRequest)
{
    using Result = HoldAttempt::Result;
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(place.lockFile)));
    // Only a lock whose process is gone is stale: a game may run for days.
    lock->setStaleLockTime(0);
    // A lock file that the lock then takes was left by a game that is
    // gone: QLockFile removes it as stale.
    qint64 holder = 0;
    QString host, application;
    const bool lockLeft = lock->getLockInfo(&holder, &host, &application);
    if (lock->tryLock(0)) {
        if (lockLeft)
            qCInfo(guardLog) << "took over the stale lock of process" << holder << "at" << place.lockFile.c_str();
        else
            qCInfo(guardLog) << "lock taken:" << place.lockFile.c_str();
        auto hold = std::make_unique<LockAndSocket>(std::move(lock), std::move(onRequest));
        hold->openChannel(place.socket);
        return {Result::Taken, std::move(hold), {}};
    }
    if (lock->error() != QLockFile::LockFailedError) {
        qCInfo(guardLog) << "no lock file can be made at" << place.lockFile.c_str() << ": unguarded";
        return {Result::Unusable, nullptr, {}};
    }
    return {Result::HeldElsewhere, nullptr, "process " + std::to_string(holder)};
}

bool sendToHolder(const std::string& channel, std::chrono::milliseconds timeout, const std::string& bytes)
{
    return sendTo(channel, timeout, bytes);
}

} // namespace darken
