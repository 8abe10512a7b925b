// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The display servers tried before Qt starts, against real local sockets
// and X displays.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "TestFolder.h"
#include "desktop/DisplayServers.h"

using namespace darken;

namespace {

// A local socket bound at `path`, listening or not; -1 on failure.
int boundSocket(const std::string& path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && listen(fd, 1) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

TEST(DisplayServers, onlyASocketThatListensAnswers)
{
    TestFolder folder;
    const int listening = boundSocket(folder / "wayland-1", true);
    const int deaf = boundSocket(folder / "wayland-2", false);
    ASSERT_GE(listening, 0);
    ASSERT_GE(deaf, 0);
    writeBytes(folder / "file", "");
    const struct {
        std::string path;
        bool answers;
    } cases[] = {
        {folder / "wayland-1", true},
        {folder / "wayland-2", false}, // bound, not listening: a compositor gone
        {folder / "nosuch", false},
        {folder / "file", false},
        {folder.path().string(), false},
        {"", false},
        {"/" + std::string(200, 'x'), false}, // longer than a socket's address
    };
    for (const auto& c : cases)
        EXPECT_EQ(socketAnswers(c.path), c.answers) << c.path;
    close(listening);
    close(deaf);
}

TEST(DisplayServers, anXDisplayWithoutAServerDoesNotAnswer)
{
    int dead = 200;
    while (access(("/tmp/.X11-unix/X" + std::to_string(dead)).c_str(), F_OK) == 0)
        ++dead;
    for (const std::string& display : {":" + std::to_string(dead), std::string(""), std::string("not a display")})
        EXPECT_FALSE(xServerAnswers(display)) << display;
}

} // namespace
