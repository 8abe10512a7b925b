// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Writing dat/my.dat where a POSIX system stops it: modes, the umask, a
// process's file-size limit, and pipes or devices in place of the file.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "SaveBytes.h"
#include "SaveRecords.h"
#include "SavesAt.h"
#include "TestFolder.h"

using namespace darken;

namespace {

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

} // namespace
