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

// An absolute folder on this system: "/tmp" on Linux, "C:/users/p/Temp"
// on Windows.
std::string absoluteFolder()
{
    std::string folder = std::filesystem::temp_directory_path().generic_string();
    // Callers append "/data" and the like, so "/tmp/" becomes "/tmp" to avoid a double slash. The
    // size check keeps a bare "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

TEST(PerUserSave, livesInTheDataHomeOrUnderTheHomeFolder)
{
    const GameFolder game("/usr/lib/games/samurai-darken");
    // The data home counts only if it is absolute, and "/tmp" written out here would not be
    // absolute on Windows, where a path needs a drive as well.
    const std::string root = absoluteFolder();
    const std::string data = root + "/data";
    const std::string home = root + "/home/p";
    const std::string dataWithSlash = data + "/";
    // A trailing slash on the data home must not show up doubled in the result. An unset, empty or
    // relative value falls back to .local/share under the home folder. The pointers refer to data
    // and dataWithSlash, which have to outlive the table.
    const struct {
        const char* xdgDataHome;
        std::string expected;
    } cases[] = {
        {data.c_str(), data + "/samurai-darken/dat/my.dat"},
        {dataWithSlash.c_str(), data + "/samurai-darken/dat/my.dat"},
        {nullptr, home + "/.local/share/samurai-darken/dat/my.dat"},
        {"", home + "/.local/share/samurai-darken/dat/my.dat"},
        {"relative/data", home + "/.local/share/samurai-darken/dat/my.dat"},
    };
    for (const auto& c : cases) {
        const SaveFiles files = SaveFiles::perUser(game, c.xdgDataHome, home.c_str());
        // Streaming a null char pointer is not allowed, so the unset case prints a word of its
        // own.
        EXPECT_EQ(files.progress, c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
        // The name list and the fresh save stay in the game folder, whichever folder holds the
        // player's progress.
        EXPECT_EQ(files.nameList, "/usr/lib/games/samurai-darken/dat/name.dat");
        EXPECT_EQ(files.freshProgress, "/usr/lib/games/samurai-darken/dat/my.dat");
    }
}

// The installer's mark, or a build made so, keeps the save per player; a
// copy unpacked anywhere keeps it beside the game.
TEST(PerUserSave, theInstallersMarkOrThePackagesBuildKeepsASavePerPlayer)
{
    const struct {
        bool marked;
        bool perUserBuild;
        bool perUser;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        TempGame game;
        // The mark is written empty, since its presence alone decides.
        if (c.marked)
            game.write(kPerUserMark, "");
        const std::string data = absoluteFolder() + "/data";
        // The home folder can be null here because the data home is absolute and is used first.
        const SaveFiles files = SaveFiles::ofGame(game.folder(), c.perUserBuild, data.c_str(), nullptr);
        EXPECT_EQ(files.progress,
                  c.perUser ? data + "/samurai-darken/dat/my.dat" : game.folder().file("dat/my.dat"))
            << c.marked << c.perUserBuild;
    }
}

// Members are initialised in the order they are declared, so game and home must stay above files,
// which is built from both. The "data" folder is not created here, which leaves that to the first
// load.
struct PlayerAndGame {
    TempGame game;
    TestFolder home;
    SaveFiles files = SaveFiles::perUser(game.folder(), (home / "data").c_str(), "/nonexistent");
};

TEST(PerUserSave, firstStartMakesTheFoldersAndCopiesTheFreshSaveThere)
{
    PlayerAndGame p;
    p.game.write("dat/my.dat", saveWith({{4, "7"}}));
    Progress progress;
    NameList names;
    loadProgress(p.files, progress, names);
    EXPECT_EQ(progress.cutCount, 7);
    EXPECT_EQ(names[225], "name225");
    // The load alone has written this file, byte for byte the game's my.dat, before any
    // saveProgress.
    EXPECT_EQ(readBytes(p.files.progress), saveWith({{4, "7"}}));
    for (const char* folder : {"data", "data/samurai-darken", "data/samurai-darken/dat"})
        EXPECT_TRUE(std::filesystem::is_directory(p.home / folder)) << folder;

    // 12 differs from the 7 in the fresh save, so the second load shows which file it read: 7
    // would mean the game's copy was taken again.
    progress.cutCount = 12;
    saveProgress(p.files, progress);
    loadProgress(p.files, progress, names);
    EXPECT_EQ(progress.cutCount, 12) << "the player's own save, not the fresh one";
    EXPECT_EQ(p.game.read("dat/my.dat"), saveWith({{4, "7"}}))
        << "the game folder is never written";
}

} // namespace
