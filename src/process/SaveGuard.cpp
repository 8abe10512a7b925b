// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "process/ComeForwardRequest.h"

namespace darken {

// The channel is a plain local socket under a QSocketNotifier, not Qt's
// QLocalServer. The network module would bring nine libraries (Kerberos, a
// proxy library, the resolver) into every start, for a socket this small.
// The socket is the same either way: a file of mode 0600 in the user's own
// 0700 folder.

namespace {

bool addressFor(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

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
        close(fd_);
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
        const ssize_t n = recv(fd_, bytes, sizeof bytes - received_.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) { // ended, or broken, before the whole request
            drop();
            return;
        }
        received_.append(bytes, static_cast<size_t>(n));
        const RequestJudgement judged = judgeRequest(received_);
        switch (judged.verdict) {
        case RequestVerdict::Incomplete:
            return;
        case RequestVerdict::ComeForward:
            drop();
            onRequest_(std::string(judged.token));
            return;
        case RequestVerdict::Refused:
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
    if (!place)
        return Outcome::Unguarded;
    lock_ = std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(place->lockFile)));
    // Only a lock whose process is gone is stale: a game may run for days.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (lock_->tryLock(0)) {
            openChannel(place->socket);
            return Outcome::Taken;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            lock_.reset();
            return Outcome::Unguarded;
        }
        // remainingTime() is 0 once the deadline has passed, and a timeout
        // of 0 would leave the ask unbounded (SO_SNDTIMEO). The floor also
        // gives the last ask time to go out.
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (!place->socket.empty() && askToComeForward(place->socket, std::max(left, 100ms), token))
            break;
        if (deadline.hasExpired())
            break;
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
    sockaddr_un address;
    if (!addressFor(socket, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // A socket file here was left by a game that was killed. Nobody listens
    // on it, or the guard would not be ours.
    unlink(socket.c_str());
    // The 0700 folder keeps others out from the start; the socket's mode
    // says so too. The backlog holds connections until the event loop
    // accepts them, so it is not the limit on open ones: acceptConnections
    // takes every waiting one at once and closes those over
    // kMaxConnections. It only needs room for a burst between two turns of
    // the loop. A start that finds it full waits in connect() for at most
    // its timeout, then asks again.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(socket.c_str(), 0600) != 0 || listen(fd, 16) != 0) {
        // Without a channel the guard still holds. A later start waits its
        // second for an answer, then ends.
        close(fd);
        unlink(socket.c_str());
        return;
    }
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
    close(listening_);
    listening_ = -1;
    unlink(socketPath_.c_str());
    socketPath_.clear();
}

void SaveGuard::acceptConnections()
{
    int fd;
    while ((fd = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        if (connections_ >= kMaxConnections) {
            close(fd);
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
    const std::string request = comeForwardRequest(token);
    sockaddr_un address;
    if (!addressFor(socket, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds the send, and the connect to a game whose queue of waiting
    // connections is full.
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>(timeout.count() % 1000 * 1000);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool sent =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    close(fd);
    return sent;
}

} // namespace darken
