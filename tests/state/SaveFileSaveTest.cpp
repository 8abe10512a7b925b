// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Writing dat/my.dat: its written form, round trips, and that a failed save
// never costs the player the progress already on disk.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "SaveBytes.h"
#include "SavesAt.h"
#include "TestFolder.h"
#include "files/GameFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

const std::string kAccessDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
const std::string kBadFileName = "不正なﾌｧｲﾙ名です";

Progress startupState()
{
    Progress s;
    setStartupDefaults(s);
    return s;
}

// Values that test the written form: both ends of the range, Shift-JIS and
// control bytes in texts, an LF opening a text right after a number's line.
Progress sampleRecord()
{
    Progress s;
    s.firstText = "\x8E\x98\x83\x5F\x83\x8B\x83\x50\x83\x93 \ttab";
    s.maxDistance = INT32_MIN;
    s.stage = 100;
    s.cutCount = 320;
    s.presetValue = -1;
    s.extraText1 = "\nafter LF";
    s.extraText2 = "";
    s.extraText3 = "  \xB1\xB2 ";
    for (size_t i = 0; i < s.byteTable.size(); ++i)
        s.byteTable[i] = static_cast<std::uint8_t>(i * 37);
    return s;
}

struct SaveFolder {
    TestFolder root;
    std::string dat = root / "dat";
    std::string myDat = dat + "/my.dat";
    SaveFolder() { std::filesystem::create_directory(dat); }
};

TEST(SaveFileSave, freshStartWritesStartupValuesInCanonicalForm)
{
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
    EXPECT_NE(written.find("\r\n-2147483648\r\n100\r\n320\r\n-1\r\n\nafter LF\r\n\r\n"), std::string::npos);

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
    saveProgress(savesAt(f.myDat), startupState());
    EXPECT_EQ(readBytes(f.myDat), freshSave());
    EXPECT_EQ(listFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, missingDatFolderIsABadFileNameAndCreatesNothing)
{
    TestFolder root;
    EXPECT_EQ(errorOf([&] { saveProgress(savesAt(root / "dat/my.dat"), startupState()); }), kBadFileName);
    EXPECT_EQ(listFolder(root.path()), "");
}

TEST(SaveFileSave, datBeingAFileIsABadFileName)
{
    TestFolder root;
    writeBytes(root / "dat", "x");
    EXPECT_EQ(errorOf([&] { saveProgress(savesAt(root / "dat/my.dat"), startupState()); }), kBadFileName);
    EXPECT_EQ(readBytes(root / "dat"), "x");
}

// Root may write anything, so these checks run as nobody; they are skipped
// where root cannot become nobody.
#define SKIP_IF_STILL_ROOT(result)                                                  \
    if ((result) == kCannotDropRoot)                                                \
    GTEST_SKIP() << "running as root and cannot become nobody, so permissions do " \
                    "not stop writes here"

TEST(SaveFileSave, readOnlyMyDatIsRefusedAndKept)
{
    SaveFolder f;
    // The folder itself is writable: a rename would happily replace the
    // read-only file, so this shows the file's own permission is honoured.
    std::filesystem::permissions(f.dat, std::filesystem::perms(0777));
    writeBytes(f.myDat, "keep me");
    chmod(f.myDat.c_str(), 0444);

    const std::string result = inChild(
        [&] { return errorOf([&] { saveProgress(savesAt(f.myDat), startupState()); }); }, true);
    SKIP_IF_STILL_ROOT(result);
    EXPECT_EQ(result, kAccessDenied);
    EXPECT_EQ(readBytes(f.myDat), "keep me");
    EXPECT_EQ(listFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, folderThatDeniesNewFilesIsRefused)
{
    SaveFolder f;
    std::filesystem::permissions(f.dat, std::filesystem::perms(0555));
    const std::string result = inChild(
        [&] { return errorOf([&] { saveProgress(savesAt(f.myDat), startupState()); }); }, true);
    SKIP_IF_STILL_ROOT(result);
    EXPECT_EQ(result, kAccessDenied);
    EXPECT_EQ(listFolder(f.dat), "");
}

// The write itself fails partway: the process may not grow a file past 100
// bytes, and SIGXFSZ is ignored so write() reports EFBIG instead.
std::string saveWithTinyFileLimit(const std::string& path)
{
    return inChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("setrlimit failed");
        return errorOf([&] { saveProgress(savesAt(path), sampleRecord()); });
    });
}

TEST(SaveFileSave, failedWriteKeepsThePreviousFileByteForByte)
{
    SaveFolder f;
    const std::string previous = freshSave(); // longer than the limit
    writeBytes(f.myDat, previous);
    EXPECT_EQ(saveWithTinyFileLimit(f.myDat), "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
    EXPECT_EQ(readBytes(f.myDat), previous);
    EXPECT_EQ(listFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, failedFirstSaveLeavesNoFile)
{
    SaveFolder f;
    EXPECT_EQ(saveWithTinyFileLimit(f.myDat), "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
    EXPECT_EQ(listFolder(f.dat), "");
}

TEST(SaveFileSave, replacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    SaveFolder f;
    writeBytes(f.myDat, "old");
    chmod(f.myDat.c_str(), 0640);
    saveProgress(savesAt(f.myDat), startupState());
    struct stat st{};
    ASSERT_EQ(stat(f.myDat.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const std::string fresh = f.dat + "/fresh.dat";
    const mode_t old = umask(027);
    saveProgress(savesAt(fresh), startupState());
    umask(old);
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A pipe or device the player put in place of my.dat: the save fails as it
// would for a pipe that no one reads, and leaves the file as it is.
TEST(SaveFileSave, aPipeOrDeviceInPlaceOfMyDatIsNeitherWrittenNorReplaced)
{
    SaveFolder f;
    const std::string pipe = f.dat + "/pipe.dat", device = f.dat + "/device.dat";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // A reader waiting on the pipe: an open for writing would succeed.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::vector<std::string> specials{pipe};
    // Only root may make a device node; the null device is harmless to write.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        specials.push_back(device);

    const std::string before = listFolder(f.dat);
    for (const std::string& path : specials) {
        SCOPED_TRACE(path);
        EXPECT_EQ(errorOf([&] { saveProgress(savesAt(path), startupState()); }), "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")");
        struct stat st{};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
    }
    EXPECT_EQ(listFolder(f.dat), before);
    char buf[8];
    EXPECT_EQ(read(reader, buf, sizeof buf), 0) << "something was written into the pipe";
    close(reader);
}

TEST(SaveFileSave, aLinkedSaveFileIsWrittenWhereItPoints)
{
    SaveFolder f;
    const std::string real = f.root / "real.dat";
    writeBytes(real, "old");
    std::filesystem::create_symlink(real, f.myDat);
    saveProgress(savesAt(f.myDat), startupState());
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
