// Writing dat/my.dat: its written form, round trips, and that a failed save
// never costs the player the progress already on disk.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "TestFolder.h"
#include "platform_base/GameFolder.h"
#include "state/SaveFile.h"

namespace {

const std::string kAccessDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
const std::string kBadFileName = "不正なﾌｧｲﾙ名です";

std::string FreshSaveBytes()
{
    std::string out = "\r\n0\r\n0\r\n0\r\n999\r\n\r\n\r\n\r\n";
    for (int i = 0; i < 513; ++i)
        out += "0\r\n";
    return out;
}

Progress StartupState()
{
    Progress s;
    SetStartupDefaults(s);
    return s;
}

// Values that test the written form: both ends of the range, Shift-JIS and
// control bytes in texts, an LF opening a text right after a number's line.
Progress Sample()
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

TEST(SaveFileSave, FreshStartWritesStartupValuesInCanonicalForm)
{
    SaveFolder f;
    SaveProgressTo(f.myDat, StartupState());
    EXPECT_EQ(ReadBytes(f.myDat), FreshSaveBytes());
}

TEST(SaveFileSave, HandEditedFileIsWrittenBackInCanonicalForm)
{
    SaveFolder f;
    std::string edited = "name \r  +5 trailing\r\n$10\n\r\n\r\n-0\r\n0999\r\n\r\n\r\n\r\n256\r\n$FF\r\n-1\r\n";
    WriteBytes(f.myDat, edited);
    Progress state = StartupState();
    NameList names;
    WriteBytes(f.dat + "/name.dat", "");
    LoadProgressFrom(f.myDat, f.dat + "/name.dat", state, names);
    SaveProgressTo(f.myDat, state);

    std::string expected = "name \r\n5\r\n16\r\n0\r\n999\r\n\r\n\r\n\r\n0\r\n255\r\n255\r\n";
    for (int i = 3; i < 513; ++i)
        expected += "0\r\n";
    EXPECT_EQ(ReadBytes(f.myDat), expected);
}

TEST(SaveFileSave, SaveThenLoadGivesTheSameRecordAndTheSameBytes)
{
    SaveFolder f;
    WriteBytes(f.dat + "/name.dat", "");
    const Progress sample = Sample();
    SaveProgressTo(f.myDat, sample);
    const std::string written = ReadBytes(f.myDat);
    EXPECT_NE(written.find("\r\n-2147483648\r\n100\r\n320\r\n-1\r\n\nafter LF\r\n\r\n"), std::string::npos);

    Progress loaded = StartupState();
    NameList names;
    LoadProgressFrom(f.myDat, f.dat + "/name.dat", loaded, names);
    EXPECT_EQ(loaded, sample) << Describe(loaded);

    SaveProgressTo(f.myDat, loaded);
    EXPECT_EQ(ReadBytes(f.myDat), written);
}

TEST(SaveFileSave, ReplacingLeavesNoOtherFileBehind)
{
    SaveFolder f;
    WriteBytes(f.myDat, "old");
    SaveProgressTo(f.myDat, Sample());
    SaveProgressTo(f.myDat, StartupState());
    EXPECT_EQ(ReadBytes(f.myDat), FreshSaveBytes());
    EXPECT_EQ(ListFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, MissingDatFolderIsABadFileNameAndCreatesNothing)
{
    TestFolder root;
    EXPECT_EQ(ErrorOf([&] { SaveProgressTo(root / "dat/my.dat", StartupState()); }), kBadFileName);
    EXPECT_EQ(ListFolder(root.path()), "");
}

TEST(SaveFileSave, DatBeingAFileIsABadFileName)
{
    TestFolder root;
    WriteBytes(root / "dat", "x");
    EXPECT_EQ(ErrorOf([&] { SaveProgressTo(root / "dat/my.dat", StartupState()); }), kBadFileName);
    EXPECT_EQ(ReadBytes(root / "dat"), "x");
}

// Root may write anything, so the check runs as nobody.
#define SKIP_IF_STILL_ROOT(result)                                                  \
    if ((result) == kCannotDropRoot)                                                \
    GTEST_SKIP() << "running as root and cannot become nobody, so permissions do " \
                    "not stop writes here"

TEST(SaveFileSave, ReadOnlyMyDatIsRefusedAndKept)
{
    SaveFolder f;
    // The folder itself is writable: a rename would happily replace the
    // read-only file, so this shows the file's own permission is honoured.
    std::filesystem::permissions(f.dat, std::filesystem::perms(0777));
    WriteBytes(f.myDat, "keep me");
    chmod(f.myDat.c_str(), 0444);

    const std::string result = InChild(
        [&] { return ErrorOf([&] { SaveProgressTo(f.myDat, StartupState()); }); }, true);
    SKIP_IF_STILL_ROOT(result);
    EXPECT_EQ(result, kAccessDenied);
    EXPECT_EQ(ReadBytes(f.myDat), "keep me");
    EXPECT_EQ(ListFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, FolderThatDeniesNewFilesIsRefused)
{
    SaveFolder f;
    std::filesystem::permissions(f.dat, std::filesystem::perms(0555));
    const std::string result = InChild(
        [&] { return ErrorOf([&] { SaveProgressTo(f.myDat, StartupState()); }); }, true);
    SKIP_IF_STILL_ROOT(result);
    EXPECT_EQ(result, kAccessDenied);
    EXPECT_EQ(ListFolder(f.dat), "");
}

// The write itself fails partway: the process may not grow a file past 100
// bytes, and SIGXFSZ is ignored so write() reports EFBIG instead.
std::string SaveWithTinyFileLimit(const std::string& path)
{
    return InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("setrlimit failed");
        return ErrorOf([&] { SaveProgressTo(path, Sample()); });
    });
}

TEST(SaveFileSave, FailedWriteKeepsThePreviousFileByteForByte)
{
    SaveFolder f;
    const std::string previous = FreshSaveBytes(); // longer than the limit
    WriteBytes(f.myDat, previous);
    EXPECT_EQ(SaveWithTinyFileLimit(f.myDat), "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
    EXPECT_EQ(ReadBytes(f.myDat), previous);
    EXPECT_EQ(ListFolder(f.dat), "my.dat");
}

TEST(SaveFileSave, FailedFirstSaveLeavesNoFile)
{
    SaveFolder f;
    EXPECT_EQ(SaveWithTinyFileLimit(f.myDat), "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
    EXPECT_EQ(ListFolder(f.dat), "");
}

TEST(SaveFileSave, ReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    SaveFolder f;
    WriteBytes(f.myDat, "old");
    chmod(f.myDat.c_str(), 0640);
    SaveProgressTo(f.myDat, StartupState());
    struct stat st{};
    ASSERT_EQ(stat(f.myDat.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const std::string fresh = f.dat + "/fresh.dat";
    const mode_t old = umask(027);
    SaveProgressTo(fresh, StartupState());
    umask(old);
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The player put it there: a save fails as it would for a pipe that no one
// reads, and leaves it as it is.
TEST(SaveFileSave, APipeOrDeviceInPlaceOfMyDatIsNeitherWrittenNorReplaced)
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

    const std::string before = ListFolder(f.dat);
    for (const std::string& path : specials) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ErrorOf([&] { SaveProgressTo(path, StartupState()); }), "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")");
        struct stat st{};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
    }
    EXPECT_EQ(ListFolder(f.dat), before);
    char buf[8];
    EXPECT_EQ(read(reader, buf, sizeof buf), 0) << "something was written into the pipe";
    close(reader);
}

TEST(SaveFileSave, ALinkedSaveFileIsWrittenWhereItPoints)
{
    SaveFolder f;
    const std::string real = f.root / "real.dat";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(real, f.myDat);
    SaveProgressTo(f.myDat, StartupState());
    EXPECT_TRUE(std::filesystem::is_symlink(f.myDat));
    EXPECT_EQ(ReadBytes(real), FreshSaveBytes());
}

TEST(SaveFileSave, progressGoesToTheDatFolderOfTheGameFolder)
{
    SaveFolder f;
    const GameFolder folder(f.root.path().string());
    WriteBytes(f.myDat, "from disk\r\n-3\r\n");
    WriteBytes(f.dat + "/name.dat", "first name\r\n");

    Progress progress;
    NameList names;
    LoadProgress(SaveFiles::BesideGame(folder), progress, names);
    EXPECT_EQ(progress.firstText, "from disk");
    EXPECT_EQ(progress.maxDistance, -3);
    EXPECT_EQ(names[0], "first name");

    SaveProgress(SaveFiles::BesideGame(folder), StartupState());
    EXPECT_EQ(ReadBytes(f.myDat), FreshSaveBytes());
}

} // namespace
