// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Game files that a player may have replaced by anything a POSIX system
// keeps in a folder: only a regular file is read, and nothing else can make
// the reading wait.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "TestFolder.h"
#include "files/RegularFile.h"

using namespace darken;

namespace {

// What reading gives. It reads in a child that an alarm ends should an open
// or a read wait, so that such a fault fails the test instead of hanging it.
std::string readResult(const std::string& path, std::size_t maxBytes)
{
    return inChild([&] {
        alarm(60);
        std::vector<std::uint8_t> bytes;
        const int err = readRegularFile(path, maxBytes, bytes);
        if (err != 0)
            return std::string(std::strerror(err)) + (bytes.empty() ? "" : " (and bytes)");
        return "read: " + std::string(bytes.begin(), bytes.end());
    });
}

void makeSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd); // the socket file stays
}

} // namespace

TEST(RegularFile, onlyRegularFilesAreReadAndNothingElseIsWaitedFor)
{
    TestFolder dir;
    writeBytes(dir / "file", "bytes");
    writeBytes(dir / "empty", "");
    ASSERT_EQ(symlink((dir / "file").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    makeSocket(dir / "socket");
    ASSERT_EQ(symlink("/dev/zero", (dir / "device-link").c_str()), 0);

    struct Case {
        const char* what;
        std::string path;
        std::string result;
        std::size_t maxBytes = 100;
    };
    const Case cases[] = {
        {"a regular file", dir / "file", "read: bytes"},
        {"an empty one", dir / "empty", "read: "},
        {"a link to one", dir / "link", "read: bytes"},
        {"one as large as the limit", dir / "file", "read: bytes", 5},
        {"one larger than the limit", dir / "file", std::strerror(EFBIG), 4},
        {"a missing file", dir / "missing", std::strerror(ENOENT)},
        {"a folder", dir.path(), std::strerror(EISDIR)},
        {"a named pipe that no one writes", dir / "pipe", std::strerror(ENXIO)},
        {"a socket", dir / "socket", std::strerror(ENXIO)},
        {"a device", "/dev/null", std::strerror(ENXIO)},
        {"a link to a device that never ends", dir / "device-link", std::strerror(ENXIO)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readResult(c.path, c.maxBytes), c.result) << c.what;
}

TEST(RegularFile, aPipeWithBytesWaitingIsNeitherReadNorWrittenTo)
{
    TestFolder dir;
    const std::string pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Holding both ends, the test is a writer for a read and a reader for a
    // write: an open of either kind would then succeed at once.
    const int ends = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(ends, 0);
    ASSERT_EQ(write(ends, "kept", 4), 4);

    EXPECT_EQ(readResult(pipe, 100), std::strerror(ENXIO));
    errno = 0;
    EXPECT_EQ(openRegularFile(pipe, O_WRONLY), -1);
    EXPECT_EQ(errno, ENXIO);

    char left[8] = {};
    EXPECT_EQ(read(ends, left, sizeof left), 4);
    EXPECT_STREQ(left, "kept");
    close(ends);
}
