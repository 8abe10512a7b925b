// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A save of the player's own, away from a game folder they may not write.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempGame.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

TEST(PerUserSave, livesInTheDataHomeOrUnderTheHomeFolder)
{
    const GameFolder game("/usr/lib/games/samurai-darken");
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/p", "/data/samurai-darken/dat/my.dat"},
        {"/data/", "/home/p", "/data/samurai-darken/dat/my.dat"},
        {nullptr, "/home/p", "/home/p/.local/share/samurai-darken/dat/my.dat"},
        {"", "/home/p", "/home/p/.local/share/samurai-darken/dat/my.dat"},
        {"relative/data", "/home/p", "/home/p/.local/share/samurai-darken/dat/my.dat"},
    };
    for (const auto& c : cases) {
        const SaveFiles files = SaveFiles::perUser(game, c.xdgDataHome, c.home);
        EXPECT_EQ(files.progress, c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
        EXPECT_EQ(files.nameList, "/usr/lib/games/samurai-darken/dat/name.dat");
        EXPECT_EQ(files.freshProgress, "/usr/lib/games/samurai-darken/dat/my.dat");
    }
}

struct PlayerAndGame {
    TempGame game;
    TestFolder home;
    SaveFiles files = SaveFiles::perUser(game.folder(), (home / "data").c_str(), "/nonexistent");
};

TEST(PerUserSave, firstStartCopiesTheFreshSaveIntoAFolderForThePlayerAlone)
{
    PlayerAndGame p;
    p.game.write("dat/my.dat", saveWith({{4, "7"}}));
    Progress progress;
    NameList names;
    loadProgress(p.files, progress, names);
    EXPECT_EQ(progress.cutCount, 7);
    EXPECT_EQ(names[225], "name225");
    EXPECT_EQ(readBytes(p.files.progress), saveWith({{4, "7"}}));
    for (const char* folder : {"data", "data/samurai-darken", "data/samurai-darken/dat"}) {
        const auto perms = std::filesystem::status(p.home / folder).permissions();
        EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms(0700)) << folder;
    }

    progress.cutCount = 12;
    saveProgress(p.files, progress);
    loadProgress(p.files, progress, names);
    EXPECT_EQ(progress.cutCount, 12) << "the player's own save, not the fresh one";
    EXPECT_EQ(p.game.read("dat/my.dat"), saveWith({{4, "7"}}))
        << "the game folder is never written";
}

} // namespace
