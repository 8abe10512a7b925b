// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The texts the player reads when a POSIX process limit stops the load.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "SavesAt.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

TEST(SaveFileErrors, tooManyOpenFiles)
{
    TestFolder root;
    writeBytes(root / "my.dat", "");
    writeBytes(root / "name.dat", "");
    const std::string result = inChild([&] {
        // Allow exactly the descriptors already open, so the next open fails.
        const int next = dup(0);
        close(next);
        const rlimit limit{static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return std::string("setrlimit failed");
        return loadError(root / "my.dat", root / "name.dat");
    });
    EXPECT_EQ(result, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます");
}

// A text is held whole, so one larger than the memory the process may have
// is an error of the load, never a crash. The text is a sparse file of zero
// bytes without a line end.
TEST(SaveFileErrors, aTextLargerThanMemoryIsAnError)
{
    TestFolder root;
    const std::string start = "t\r\n1\r\n2\r\n42\r\n4\r\n";
    writeBytes(root / "my.dat", start);
    std::filesystem::resize_file(root / "my.dat", start.size() + (512ull << 20));
    writeBytes(root / "name.dat", "");
    const std::string result = inChild([&] {
        const rlimit limit{192ull << 20, 192ull << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return std::string("setrlimit failed");
        Progress state;
        NameList names;
        const std::string error =
            errorOf([&] { loadProgress(savesAt(root / "my.dat", root / "name.dat"), state, names); });
        return error + ", cuts " + std::to_string(state.cutCount);
    });
    EXPECT_EQ(result, "I/O ｴﾗｰ (" + std::to_string(ENOMEM) + "), cuts 42");
}

} // namespace
