// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A my.dat that fails to load is kept as a copy beside it, since the save
// at the end of the game replaces it with what could be read.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "SaveBytes.h"
#include "DamagedSaves.h"
#include "SavesAt.h"
#include "TempGame.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

// Loads damaged, clean and missing saves from temporary folders and checks the error text, the
// copy that is reported and the files on disk. The load itself makes the copy, so it has to be
// there before saveProgress overwrites my.dat with the record that the load could fill. Most of
// the work goes through load(), which hands back the error, the copy and the record together. The
// last test calls loadProgress on per-player paths instead, where a damaged file may belong to the
// player or to the game.
TEST(DamagedSave, aBadNumberIsCopiedBeforeTheSaveReplacesIt)
{
    const std::string tail(100'000, '\0');
    // The fields run from 1 to 521, and the copy ends after the last one, so neither the 100,000
    // zero bytes of the tail nor the "more" behind a bad field 521 is in it. A save with fewer
    // fields, like the short one with four, is copied to its end, with no line end added.
    struct Case {
        const char* name;
        std::string myDat;
        std::string copy; // through the last field, as the rules read it
    } cases[] = {
        {"a whole save", kDamaged, kDamaged},
        {"a save with a tail", kDamaged + tail, kDamaged},
        {"a short save", "t\r\n12x\r\n3\r\n42", "t\r\n12x\r\n3\r\n42"},
        {"a bad entry at the end", saveWith({{4, "42"}, {521, "x"}}) + "more", saveWith({{4, "42"}, {521, "x"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        writeBytes(dir / "dat/my.dat", c.myDat);
        const Loaded loaded = load(dir);
        EXPECT_EQ(loaded.error, kNotANumber);
        EXPECT_EQ(loaded.copy.path, dir / "dat/my.dat.damaged-1");
        EXPECT_EQ(loaded.copy.error, 0);
        EXPECT_EQ(readBytes(dir / "dat/my.dat.damaged-1"), c.copy);

        // With field 2 bad, the load stops there and the 42 cuts in field 4 never reach
        // loaded.progress. The my.dat written here lacks them, and only the copy still has them.
        saveProgress(savesAt(dir / "dat/my.dat"), loaded.progress);
        EXPECT_NE(readBytes(dir / "dat/my.dat"), c.myDat) << "the save replaces my.dat as ever";
        EXPECT_EQ(readBytes(dir / "dat/my.dat.damaged-1"), c.copy);
        EXPECT_EQ(listFolder(dir / "dat"), "my.dat my.dat.damaged-1 name.dat");
    }
}

TEST(DamagedSave, eachDamagedLoadKeepsACopyOfItsOwn)
{
    Folder dir;
    writeBytes(dir / "dat/my.dat", kDamaged);
    const Loaded first = load(dir);
    saveProgress(savesAt(dir / "dat/my.dat"), first.progress);
    // A "$" without hex digits is not a number, so this save fails at field 3, and its bytes
    // differ from kDamaged. That tells the two copies apart: had the second load reused the first
    // name, damaged-1 would no longer equal kDamaged.
    const std::string second = saveWith({{3, "$"}, {4, "7"}});
    writeBytes(dir / "dat/my.dat", second);
    const Loaded again = load(dir);

    EXPECT_EQ(again.error, kNotANumber);
    EXPECT_EQ(again.copy.path, dir / "dat/my.dat.damaged-2");
    EXPECT_EQ(readBytes(dir / "dat/my.dat.damaged-1"), kDamaged);
    EXPECT_EQ(readBytes(dir / "dat/my.dat.damaged-2"), second);
}

TEST(DamagedSave, aLoadWithoutAnErrorOrWithNothingReadKeepsNoCopy)
{
    // An error alone does not call for a copy. The last two cases fail because a file is missing,
    // not because my.dat holds a bad number.
    struct Case {
        const char* name;
        const char* myDat; // nullptr: none
        bool nameDat;
        std::string error;
    } cases[] = {
        {"a clean save", "t\r\n1\r\n", true, ""},
        {"an empty save", "", true, ""},
        {"a missing save", nullptr, true, "ﾌｧｲﾙが見つかりません"},
        {"a clean save and a missing name list", "t\r\n1\r\n", false, "ﾌｧｲﾙが見つかりません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        if (c.myDat)
            writeBytes(dir / "dat/my.dat", c.myDat);
        // The constructor of Folder has already written an empty name.dat, so this case has to
        // take it away again.
        if (!c.nameDat)
            std::filesystem::remove(dir / "dat/name.dat");
        // Listed only after the files are set up, so that any difference later comes from the
        // load.
        const std::string before = listFolder(dir / "dat");
        const Loaded loaded = load(dir);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.copy.path, "");
        EXPECT_EQ(loaded.copy.error, 0);
        EXPECT_EQ(listFolder(dir / "dat"), before);
    }
}

// The player's own save is kept beside it; a damaged fresh save read in its
// place is not the player's, and the game folder is never written.
TEST(DamagedSave, aSaveOfThePlayersOwnIsKeptInThePlayersFolder)
{
    for (const bool folderCanBeMade : {true, false}) {
        SCOPED_TRACE(folderCanBeMade ? "the player's save" : "the fresh save read in its place");
        TempGame game;
        TestFolder home;
        writeBytes(home / "file", "");
        // home / "file" is a plain file, so no folder can be made below it, and the load has to
        // turn to the game's my.dat.
        const std::string dataHome = folderCanBeMade ? home / "data" : home / "file/data";
        const SaveFiles files = SaveFiles::perUser(game.folder(), dataHome.c_str(), "/nonexistent");
        if (folderCanBeMade) {
            std::filesystem::create_directories(dataHome + "/samurai-darken/dat");
            writeBytes(files.progress, kDamaged);
        } else {
            game.write("dat/my.dat", kDamaged);
        }
        const std::string before = listFolder(game / "dat");
        Progress progress;
        NameList names;
        DamagedSaveCopy copy;
        EXPECT_EQ(errorOf([&] { loadProgress(files, progress, names, &copy); }), kNotANumber);
        // Both rounds report the bad number, but in the fallback the path stays empty, since a
        // copy there would have to go into the game folder.
        EXPECT_EQ(copy.path, folderCanBeMade ? files.progress + ".damaged-1" : "");
        if (folderCanBeMade)
            EXPECT_EQ(readBytes(copy.path), kDamaged);
        EXPECT_EQ(listFolder(game / "dat"), before);
    }
}

} // namespace
