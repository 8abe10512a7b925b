// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The platforms read from Qt's real plugin folder before Qt starts.
#include <gtest/gtest.h>
#include <algorithm>

#include "TestFolder.h"
#include "desktop/DisplayServers.h"

using namespace darken;

namespace {

TEST(DisplayServers, qtsPlatformsAreReadFromItsPlugins)
{
    // A folder of the player's that holds no plugin adds nothing, and a
    // file that is no plugin is passed over.
    TestFolder folder;
    writeBytes(folder / "libqbogus.so", "not a library");
    const std::vector<std::string> names = qtPlatformNames(folder.path().string());
    for (const char* name : {"offscreen", "minimal", "xcb"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), "bogus"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "qbogus"), names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names, qtPlatformNames(""));
}

} // namespace
