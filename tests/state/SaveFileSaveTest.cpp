// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Writing dat/my.dat: its written form, round trips, and that a failed save
// never costs the player the progress already on disk.
#include <gtest/gtest.h>

#include "SaveBytes.h"
#include "SaveRecords.h"
#include "SavesAt.h"
#include "TestFolder.h"
#include "files/GameFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

TEST(SaveFileSave, freshStartWritesStartupValuesInCanonicalForm)
{
    // The expected bytes come from freshSave(), built by hand, so a change in the written form
    // shows up here.
    SaveFolder f;
    saveProgress(savesAt(f.myDat), startupState());
    EXPECT_EQ(readBytes(f.myDat), freshSave());
}

TEST(SaveFileSave, handEditedFileIsWrittenBackInCanonicalForm)
{
    SaveFolder f;
    std::string edited = "name \r  +5 trailing\r\n$10\n\r\n\r\n-0\r\n0999\r\n\r\n\r\n\r\n256\r\n$FF\r\n-1\r\n";
    writeBytes(f.myDat, edited);
    Progress state = startupState();
    NameList names;
    // The load also takes a name list; an empty one is enough.
    writeBytes(f.dat + "/name.dat", "");
    loadProgress(savesAt(f.myDat, f.dat + "/name.dat"), state, names);
    saveProgress(savesAt(f.myDat), state);

    EXPECT_EQ(readBytes(f.myDat), saveWith({{1, "name "}, {2, "5"}, {3, "16"}, {10, "255"}, {11, "255"}}));
}

TEST(SaveFileSave, saveThenLoadGivesTheSameRecordAndTheSameBytes)
{
    SaveFolder f;
    writeBytes(f.dat + "/name.dat", "");
    const Progress sample = sampleRecord();
    saveProgress(savesAt(f.myDat), sample);
    const std::string written = readBytes(f.myDat);
    // Reading -1 must consume just its own CR LF, or the LF that opens the next text would be
    // lost.
    EXPECT_NE(written.find("\r\n-2147483648\r\n100\r\n320\r\n-1\r\n\nafter LF\r\n\r\n"), std::string::npos);

    // Starts from values that differ from the sample, so equality has to come from the file.
    Progress loaded = startupState();
    NameList names;
    loadProgress(savesAt(f.myDat, f.dat + "/name.dat"), loaded, names);
    EXPECT_EQ(loaded, sample) << describe(loaded);

    saveProgress(savesAt(f.myDat), loaded);
    EXPECT_EQ(readBytes(f.myDat), written);
}

TEST(SaveFileSave, replacingLeavesNoOtherFileBehind)
{
    SaveFolder f;
    writeBytes(f.myDat, "old");
    saveProgress(savesAt(f.myDat), sampleRecord());
    // The start-up record is shorter than the sample, so leftover bytes of the longer file would
    // show.
    saveProgress(savesAt(f.myDat), startupState());
    EXPECT_EQ(readBytes(f.myDat), freshSave());
    EXPECT_EQ(listFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, missingDatFolderIsABadFileNameAndCreatesNothing)
{
    TestFolder root;
    EXPECT_EQ(errorOf([&] { saveProgress(savesAt(root / "dat/my.dat"), startupState()); }), kBadFileName);
    EXPECT_EQ(listFolder(root.path().string()), "");
}

TEST(SaveFileSave, datBeingAFileIsABadFileName)
{
    // Here the parent exists but is no folder, and the error is the same as for a missing one.
    TestFolder root;
    writeBytes(root / "dat", "x");
    EXPECT_EQ(errorOf([&] { saveProgress(savesAt(root / "dat/my.dat"), startupState()); }), kBadFileName);
    EXPECT_EQ(readBytes(root / "dat"), "x");
}

TEST(SaveFileSave, aLinkedSaveFileIsWrittenWhereItPoints)
{
    SaveFolder f;
    const std::string real = f.root / "real.dat";
    writeBytes(real, "old");
    std::error_code refused;
    // The error_code overload does not throw, so a refusal leads to the skip below.
    std::filesystem::create_symlink(real, f.myDat, refused);
    if (refused)
        GTEST_SKIP() << "this system makes no links here: " << refused.message();
    saveProgress(savesAt(f.myDat), startupState());
    // Renaming a new file over the link would leave a regular file here and "old" in the target.
    EXPECT_TRUE(std::filesystem::is_symlink(f.myDat));
    EXPECT_EQ(readBytes(real), freshSave());
}

TEST(SaveFileSave, progressGoesToTheDatFolderOfTheGameFolder)
{
    SaveFolder f;
    const GameFolder folder(f.root.path().string());
    writeBytes(f.myDat, "from disk\r\n-3\r\n");
    writeBytes(f.dat + "/name.dat", "first name\r\n");

    Progress progress;
    NameList names;
    loadProgress(SaveFiles::besideGame(folder), progress, names);
    EXPECT_EQ(progress.firstText, "from disk");
    EXPECT_EQ(progress.maxDistance, -3);
    EXPECT_EQ(names[0], "first name");

    saveProgress(SaveFiles::besideGame(folder), startupState());
    EXPECT_EQ(readBytes(f.myDat), freshSave());
}

} // namespace
