// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Reading a game file piecewise while something else changes it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "TestFolder.h"
#include "files/RegularFile.h"

using namespace darken;

// A piecewise reader ends at the size the file had when it was opened, so a
// writer that keeps appending cannot keep it reading; a file that shrinks
// just ends sooner.
TEST(RegularFile, aPiecewiseReaderEndsWhereTheFileEndedWhenOpened)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> meanwhile;
        std::string read;
    } cases[] = {
        {"it grows", [](const std::string& p) { writeBytes(p, "0123456789 and more"); }, "0123456789"},
        {"it shrinks", [](const std::string& p) { std::filesystem::resize_file(p, 6); }, "012345"},
        {"it stays", [](const std::string&) {}, "0123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const std::string path = dir / "file";
        writeBytes(path, "0123456789");
        RegularFileReader reader(path);
        ASSERT_EQ(reader.error(), 0);
        std::string got(4, '\0');
        ASSERT_EQ(reader.read(got.data(), 3), 3);
        got.resize(3);
        c.meanwhile(path);
        char piece[64];
        long n;
        while ((n = reader.read(piece, sizeof piece)) > 0)
            got.append(piece, static_cast<std::size_t>(n));
        EXPECT_EQ(n, 0);
        EXPECT_EQ(got, c.read);
    }
    RegularFileReader missing("/nonexistent/file");
    char piece[4];
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_EQ(missing.read(piece, sizeof piece), -1);
}
