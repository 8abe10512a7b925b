// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A save of the player's own whose folder a POSIX system will not let the
// game make.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "TempGame.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

// Checks on a real file system what the first load creates for a player, and what happens when it
// can create nothing. In the first test the load makes three nested folders, whose permission bits
// are then read back. In the second, load and save run in a child process that returns one string,
// and the parent compares it and looks at the game folder.
TEST(PerUserSave, theFoldersMadeAtTheFirstStartAreForThePlayerAlone)
{
    TempGame game;
    TestFolder home;
    const SaveFiles files = SaveFiles::perUser(game.folder(), (home / "data").c_str(), "/nonexistent");
    Progress progress;
    NameList names;
    loadProgress(files, progress, names);
    for (const char* folder : {"data", "data/samurai-darken", "data/samurai-darken/dat"}) {
        struct stat st{};
        ASSERT_EQ(stat((home / folder).c_str(), &st), 0) << folder;
        // The mask drops the file type bits. Folders made with ordinary permissions under the
        // common umask 022 would show 0755 and fail here.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}

TEST(PerUserSave, aDataHomeThatCannotBeMadeStartsFreshAndTheSaveSaysWhy)
{
    const struct {
        const char* situation;
        bool unprivileged;
        std::string error;
    } cases[] = {
        {"a file in the way", false, "不正なﾌｧｲﾙ名です"},
        {"a folder the player may not write", true, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        TempGame game;
        TestFolder home;
        std::string dataHome;
        // Mode 0555 lets the folder be read and entered but nothing be created in it. Root is not
        // bound by these bits, so this case has to run without root's rights.
        if (c.unprivileged) {
            std::filesystem::create_directory(home / "locked");
            std::filesystem::permissions(home / "locked", std::filesystem::perms(0555));
            dataHome = home / "locked/data";
        } else {
            writeBytes(home / "file", "x");
            dataHome = home / "file/data";
        }
        const SaveFiles files = SaveFiles::perUser(game.folder(), dataHome.c_str(), "/nonexistent");
        const std::string result = inChild(
            [&] {
                Progress progress;
                NameList names;
                const std::string loaded = errorOf([&] { loadProgress(files, progress, names); });
                // An empty record has 0 as its presetValue, so 999 proves that the game's fresh
                // save was read. The "load: " prefix keeps a failed load from passing as the
                // expected error of the save.
                if (!loaded.empty() || progress.presetValue != 999)
                    return "load: " + loaded;
                return errorOf([&] { saveProgress(files, progress); });
            },
            c.unprivileged);
        // Where the child cannot give up root, the case proves nothing and is passed over.
        if (result == kCannotDropRoot)
            continue;
        EXPECT_EQ(result, c.error);
        // The failed save must not end up in the game folder instead.
        EXPECT_EQ(game.read("dat/my.dat"), freshSave());
    }
}

} // namespace
