// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The POSIX calls behind the guard's lock file and socket, one small
// function each (ProcessCalls_posix.cpp). Windows has its named pipe
// instead, and no use for these.

#include <chrono>
#include <cstddef>
#include <string>

namespace darken {

// Whether `path` is a folder, links followed.
bool isFolder(const char* path);

// Makes the folder for the user alone where it is missing. A folder that
// exists must be a real folder (not a link) owned by the user, and loses
// any access it gave others.
bool ownFolder(const std::string& path);

// The longest path a local socket's address holds.
std::size_t longestSocketPath();

// A local socket listening at `path`, of mode 0600, non-blocking; -1 when
// it cannot be made. A file left at `path` is replaced.
int listenAt(const std::string& path);

// The next connection waiting on `listening`, non-blocking; -1 when none.
int acceptWaiting(int listening);

// What one read of a connection gave.
enum class Received { Bytes, NothingYet, Ended };

// Reads at most `room` bytes into `bytes`, without waiting; `count` says
// how many came.
Received receiveSome(int fd, char* bytes, std::size_t room, std::size_t& count);

void closeSocket(int fd);
void removeSocketFile(const std::string& path);

// Connects to the socket at `path` and sends all of `bytes`, waiting at
// most `timeout` for each.
bool sendTo(const std::string& path, std::chrono::milliseconds timeout, const std::string& bytes);

} // namespace darken
