// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/ProcessCalls.h"

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace darken {

namespace {

// Wraps the POSIX folder and local-socket calls so that callers see plain results: a bool, a
// descriptor or -1, or a Received value. listenAt and sendTo both build their address with
// addressFor, which turns down a path that does not fit before a socket is made. The descriptor
// from listenAt feeds acceptWaiting, and the connections that gives feed receiveSome; each stays
// open until the caller hands it to closeSocket. No state is kept between calls.
bool addressFor(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // copy() adds no terminating zero, so one byte of the cleared array must stay free: of 108
    // bytes, a path may fill 107.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

} // namespace

bool isFolder(const char* path)
{
    struct stat st{};
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool ownFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    // EEXIST above is also given for a plain file or a link. lstat() looks at the link itself, so
    // a link to a folder fails S_ISDIR here.
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    // mkdir's mode passes through the umask, and the folder must be exactly
    // 0700.
    return (st.st_mode & 07777) == 0700 || chmod(path.c_str(), 0700) == 0;
}

std::size_t longestSocketPath()
{
    return sizeof(sockaddr_un{}.sun_path) - 1;
}

int listenAt(const std::string& path)
{
    sockaddr_un address;
    if (!addressFor(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // bind() fails while a file exists at the path, and a socket's file outlives the process that
    // bound it.
    unlink(path.c_str());
    // Connections are refused until listen(), so the mode is already 0600 when the first can be
    // made.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd, 16) != 0) {
        close(fd);
        unlink(path.c_str());
        return -1;
    }
    return fd;
}

int acceptWaiting(int listening)
{
    return accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

Received receiveSome(int fd, char* bytes, std::size_t room, std::size_t& count)
{
    count = 0;
    const ssize_t n = recv(fd, bytes, room, MSG_DONTWAIT);
    // A return of 0 is the peer's close and falls through to Ended, as do other errors. A `room`
    // of 0 would also read as Ended.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return Received::NothingYet;
    if (n <= 0)
        return Received::Ended;
    count = static_cast<std::size_t>(n);
    return Received::Bytes;
}

void closeSocket(int fd)
{
    close(fd);
}

void removeSocketFile(const std::string& path)
{
    unlink(path.c_str());
}

bool sendTo(const std::string& path, std::chrono::milliseconds timeout, const std::string& bytes)
{
    sockaddr_un address;
    if (!addressFor(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds the send, and the connect to a game whose queue of waiting
    // connections is full.
    timeval limit{};
    // 1500 ms becomes 1 s and 500000 us. Zero in both fields would mean no limit.
    limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>(timeout.count() % 1000 * 1000);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that ends the
    // process. A send cut short by the timeout counts as failed.
    const bool sent =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    close(fd);
    return sent;
}

} // namespace darken
