// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The files room on Windows: paths in any script, the save that replaces a
// file whole or leaves it as it was, and what a player may put in place of
// a file, which is refused without waiting.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <windows.h>

#include "files/FileIdentity.h"
#include "files/FileSystemCalls.h"
#include "files/NumberedCopy.h"
#include "files/RegularFile.h"
#include "files/SavedFile.h"
#include "session/SessionEnvironment.h"

using namespace darken;
namespace fs = std::filesystem;

namespace {

// The game's form of a path (UTF-8, '/' between names) and back.
std::string utf8(const fs::path& path)
{
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

fs::path pathOf(const std::string& path)
{
    return fs::path(std::u8string(path.begin(), path.end()));
}

// A fresh folder whose name has spaces and Japanese, as a player's has.
class PlayersFolder {
public:
    PlayersFolder()
    {
        path_ = fs::temp_directory_path() / (L"太郎 の ゲーム " + std::to_wstring(GetCurrentProcessId()) + L"-"
                                             + std::to_wstring(next_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~PlayersFolder() { fs::remove_all(path_); }
    // In the game's form: UTF-8, '/' between names.
    std::string operator/(const std::string& name) const
    {
        return utf8(path_ / pathOf(name));
    }
    std::string listing() const
    {
        std::string names;
        for (const auto& entry : fs::directory_iterator(path_))
            names += utf8(entry.path().filename()) + " ";
        return names;
    }
    const fs::path& path() const { return path_; }

private:
    static inline int next_ = 0;
    fs::path path_;
};

std::string contents(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    const int err = readRegularFile(path, 1 << 20, bytes);
    return err ? "error " + std::to_string(err) : std::string(bytes.begin(), bytes.end());
}

std::wstring wide(const std::string& path)
{
    return pathOf(path).wstring();
}

} // namespace

TEST(WindowsFiles, theFirstSaveAndTheNextReplaceWholeInAFolderOfAnyName)
{
    PlayersFolder dir;
    const std::string save = dir / "dat ゲーム/my.dat";
    fs::create_directories(pathOf(save).parent_path());
    std::string target;
    // CR LF as the Linux build writes it: no text mode turns it into more.
    ASSERT_EQ(replaceFileWhole(save, "first\r\n0\r\n", target), 0);
    EXPECT_EQ(target, save);
    EXPECT_EQ(contents(save), "first\r\n0\r\n");
    ASSERT_EQ(replaceFileWhole(save, "second\r\n", target), 0);
    EXPECT_EQ(contents(save), "second\r\n");
    EXPECT_EQ(dir.listing(), "dat ゲーム ");
    EXPECT_EQ(std::distance(fs::directory_iterator(pathOf(save).parent_path()), {}), 1);
}

TEST(WindowsFiles, aPathLongerThanThePlainFormAllowsStillWorks)
{
    PlayersFolder dir;
    std::string folder = dir / "";
    while (folder.size() < 300)
        folder += "長いフォルダの名前/";
    fs::create_directories(pathOf(folder));
    std::string target;
    ASSERT_EQ(replaceFileWhole(folder + "my.dat", "bytes", target), 0);
    EXPECT_EQ(contents(folder + "my.dat"), "bytes");
    EXPECT_EQ(folderStatus(folder), 0);
    EXPECT_TRUE(identityOf(folder + "my.dat").has_value());
}

// Another program holds the save open. Without sharing its writing, the
// save cannot even begin; sharing that but not its deletion, the move at
// the end is refused. Either way the old bytes stay and nothing is left.
TEST(WindowsFiles, aSaveHeldOpenByAnotherProgramFailsAndLosesNothing)
{
    const struct {
        DWORD share;
        int error;
    } cases[] = {
        {FILE_SHARE_READ, EBUSY},
        {FILE_SHARE_READ | FILE_SHARE_WRITE, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        PlayersFolder dir;
        const std::string save = dir / "my.dat";
        std::string target;
        ASSERT_EQ(replaceFileWhole(save, "old", target), 0);
        const HANDLE other = CreateFileW(wide(save).c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        EXPECT_EQ(replaceFileWhole(save, "new", target), c.error);
        CloseHandle(other);
        EXPECT_EQ(contents(save), "old");
        EXPECT_EQ(dir.listing(), "my.dat ");
    }
}

TEST(WindowsFiles, aSaveThatIsAFolderReadOnlyOrInAMissingFolderIsRefused)
{
    PlayersFolder dir;
    std::string target;
    ASSERT_EQ(replaceFileWhole(dir / "read-only.dat", "old", target), 0);
    ASSERT_TRUE(SetFileAttributesW(wide(dir / "read-only.dat").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(replaceFileWhole(dir / "read-only.dat", "new", target), EACCES);
    EXPECT_EQ(contents(dir / "read-only.dat"), "old");
    ASSERT_TRUE(SetFileAttributesW(wide(dir / "read-only.dat").c_str(), FILE_ATTRIBUTE_NORMAL));
    fs::remove(pathOf(dir / "read-only.dat"));

    fs::create_directories(pathOf(dir / "my.dat"));
    EXPECT_EQ(replaceFileWhole(dir / "my.dat", "new", target), EISDIR);
    EXPECT_EQ(replaceFileWhole(dir / "missing/my.dat", "new", target), ENOENT);
    EXPECT_EQ(folderStatus(dir / "missing"), ENOENT);
    EXPECT_EQ(folderStatus(dir / "my.dat"), 0);
    EXPECT_EQ(dir.listing(), "my.dat ");
    EXPECT_EQ(contents(dir / "my.dat"), "error " + std::to_string(EISDIR));
}

// A pipe or a device in place of a player's file is neither opened nor
// waited for. The pipe here has one instance: had the reading connected
// to it, the test's own client would find it busy.
TEST(WindowsFiles, pipesAndDevicesAreRefusedWithoutWaiting)
{
    const std::wstring pipeName = L"\\\\.\\pipe\\darken-test-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE server = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                           4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const std::string pipe = "//./pipe/darken-test-" + std::to_string(GetCurrentProcessId());
    for (const std::string& path : {pipe, std::string("NUL"), std::string("CON"), std::string("//./NUL")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(contents(path), "error " + std::to_string(ENXIO));
        errno = 0;
        EXPECT_EQ(openRegularFile(path, O_WRONLY), -1);
        EXPECT_EQ(errno, ENXIO);
        EXPECT_EQ(identityOf(path), std::nullopt);
        RegularFileReader reader(path);
        EXPECT_EQ(reader.error(), ENXIO);
    }
    const HANDLE client = CreateFileW(pipeName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(client, INVALID_HANDLE_VALUE) << GetLastError();
    CloseHandle(client);
    CloseHandle(server);
}

TEST(WindowsFiles, aNumberedCopyNeverWritesOverAnEarlierOne)
{
    PlayersFolder dir;
    std::string target;
    ASSERT_EQ(replaceFileWhole(dir / "my.dat", "0123456789", target), 0);
    ASSERT_EQ(replaceFileWhole(dir / "my.dat.damaged-1", "earlier", target), 0);
    std::string made;
    ASSERT_EQ(copyToNumberedFile(dir / "my.dat", 4, dir / "my.dat.damaged-", made), 0);
    EXPECT_EQ(made, dir / "my.dat.damaged-2");
    EXPECT_EQ(contents(made), "0123");
    EXPECT_EQ(contents(dir / "my.dat.damaged-1"), "earlier");
    EXPECT_EQ(copyToNumberedFile(dir / "missing", 4, dir / "x-", made), ENOENT);
    EXPECT_EQ(made, "");
}

TEST(WindowsFiles, aReplacedFileHasAnotherIdentity)
{
    PlayersFolder dir;
    const std::string path = dir / "1.wav";
    std::string target;
    ASSERT_EQ(replaceFileWhole(path, "same", target), 0);
    const auto first = identityOf(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(identityOf(path), first);
    ASSERT_EQ(replaceFileWhole(path, "same", target), 0);
    EXPECT_NE(identityOf(path), first);
    EXPECT_EQ(identityOf(dir / "missing"), std::nullopt);
}

TEST(WindowsFiles, foldersAndPathsInTheGamesForm)
{
    PlayersFolder dir;
    EXPECT_TRUE(nothingAt(dir / "a/b"));
    EXPECT_EQ(makePrivateFolder(dir / "a"), 0);
    EXPECT_EQ(makePrivateFolder(dir / "a"), 0);
    EXPECT_FALSE(nothingAt(dir / "a"));
    EXPECT_EQ(makePrivateFolder(dir / "missing/a"), ENOENT);

    const struct {
        const char* path;
        bool absolute;
    } cases[] = {{"C:/Users/p", true}, {"c:\\x", true}, {"//server/share", true},
                 {"C:relative", false}, {"/x", false}, {"dat/my.dat", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isAbsolutePath(c.path), c.absolute) << c.path;

    // The executable's path as the game keeps it.
    const std::string exe = executablePath();
    EXPECT_TRUE(isAbsolutePath(exe)) << exe;
    EXPECT_EQ(exe.find('\\'), std::string::npos) << exe;
    EXPECT_EQ(exe.substr(exe.size() - 4), ".exe");
    EXPECT_FALSE(nothingAt(exe));
}

TEST(WindowsSession, theDataFolderAndTheLibrariesEnvironment)
{
    const char* data = sessionFolders().dataHome;
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(isAbsolutePath(data)) << data;
    EXPECT_EQ(folderStatus(data), 0) << data;

    // Qt and SDL read the C runtime's copy, a child the process's block.
    setForLibraries("DARKEN_TEST_VALUE", "ダルケン");
    ASSERT_NE(std::getenv("DARKEN_TEST_VALUE"), nullptr);
    wchar_t value[16] = {};
    EXPECT_EQ(GetEnvironmentVariableW(L"DARKEN_TEST_VALUE", value, 16), 4u);
    EXPECT_EQ(std::wstring(value), L"ダルケン");
    EXPECT_STREQ(_wgetenv(L"DARKEN_TEST_VALUE"), L"ダルケン");
    offerToLibraries("DARKEN_TEST_VALUE", "other");
    EXPECT_STREQ(_wgetenv(L"DARKEN_TEST_VALUE"), L"ダルケン");
    offerToLibraries("DARKEN_TEST_OFFERED", "offered");
    EXPECT_STREQ(std::getenv("DARKEN_TEST_OFFERED"), "offered");
}
