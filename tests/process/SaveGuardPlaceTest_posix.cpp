// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Where the guard of a save lives, and the one request its channel takes.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestFolder.h"
#include "process/SaveGuardPlace.h"

using namespace darken;

namespace fs = std::filesystem;

namespace {

unsigned modeOf(const std::string& path)
{
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A runtime folder and a game folder with a dat/ of its own.
struct Places {
    TestFolder run;
    TestFolder games;
    Places() { fs::create_directories(games / "game/dat"); }
    std::optional<SaveGuardPlace> forSave(const std::string& save) const
    {
        return SaveGuardPlace::forSave(run.path().c_str(), save);
    }
};

TEST(SaveGuardPlace, liesInAFolderOfTheRuntimeFolderForTheUserAlone)
{
    Places p;
    const mode_t umaskBefore = umask(0);
    const auto place = p.forSave(p.games / "game/dat/my.dat");
    umask(umaskBefore);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->folder, p.run / "samurai-darken");
    EXPECT_EQ(modeOf(place->folder), 0700u) << "not widened by a permissive umask";
    const std::string name = fs::path(place->lockFile).stem().string();
    EXPECT_EQ(name.size(), 16u);
    EXPECT_EQ(place->lockFile, place->folder + "/" + name + ".lock");
    EXPECT_EQ(place->socket, place->folder + "/" + name + ".socket");
    EXPECT_EQ(listFolder(p.games / "game/dat"), "") << "nothing is made beside the save";

    // One that was there, of the user's own, is closed to others.
    fs::permissions(p.run / "samurai-darken", fs::perms(0755));
    ASSERT_TRUE(p.forSave(p.games / "game/dat/my.dat"));
    EXPECT_EQ(modeOf(p.run / "samurai-darken"), 0700u);
}

TEST(SaveGuardPlace, everySpellingOfOneSaveMeetsTheSameGuardAndOtherSavesOthers)
{
    Places p;
    fs::create_symlink(p.games / "game", p.games / "link");
    fs::create_directories(p.games / "other/dat");
    const std::string save = p.games / "game/dat/my.dat";
    const std::string lock = p.forSave(save)->lockFile;

    for (const std::string& same : {
             p.games / "game/dat/../dat/my.dat",
             p.games / "game//dat/./my.dat",
             p.games / "link/dat/my.dat", // a second game folder that is a link to the first
         })
        EXPECT_EQ(p.forSave(same)->lockFile, lock) << same;
    // The first start writes the file that was missing at its guard.
    writeBytes(save, "x");
    EXPECT_EQ(p.forSave(save)->lockFile, lock) << "once my.dat exists";
    const std::string relative = fs::relative(save, fs::current_path()).string();
    EXPECT_EQ(p.forSave(relative)->lockFile, lock) << relative;

    for (const std::string& other : {
             p.games / "other/dat/my.dat", // a second game folder
             p.games / "game/dat/my.dat2",
             p.games / "game/my.dat",
         })
        EXPECT_NE(p.forSave(other)->lockFile, lock) << other;
}

TEST(SaveGuardPlace, aPlayersFolderStillToBeMadeMeetsTheSameGuardOnceItIs)
{
    Places p;
    const std::string save = p.games / "data/samurai-darken/dat/my.dat";
    const std::string before = p.forSave(save)->lockFile;
    fs::create_directories(p.games / "data/samurai-darken/dat");
    writeBytes(save, "x");
    EXPECT_EQ(p.forSave(save)->lockFile, before);
}

TEST(SaveGuardPlace, noPlaceWithoutARuntimeFolderToUse)
{
    TestFolder t;
    writeBytes(t / "file", "");
    fs::create_directories(t / "linked/samurai-darken");
    fs::create_directories(t / "viaLink");
    fs::create_symlink(t / "linked/samurai-darken", t / "viaLink/samurai-darken");
    fs::create_directories(t / "ours-is-a-file");
    writeBytes(t / "ours-is-a-file/samurai-darken", "");
    const struct {
        std::string runtimeDir;
        bool unset;
    } cases[] = {
        {"", true},
        {"", false},
        {"relative/run", false},
        {t / "missing", false},
        {t / "file", false},
        {t / "viaLink", false},        // samurai-darken/ is a link
        {t / "ours-is-a-file", false}, // samurai-darken is a file
    };
    for (const auto& c : cases)
        EXPECT_FALSE(SaveGuardPlace::forSave(c.unset ? nullptr : c.runtimeDir.c_str(), t / "dat/my.dat"))
            << (c.unset ? "(unset)" : c.runtimeDir);

    // Nor where it cannot be made: seen by a player who may not write the
    // runtime folder (a test run as root runs this as nobody).
    fs::create_directories(t / "closed");
    fs::permissions(t / "closed", fs::perms(0555));
    EXPECT_EQ(inChild([&] { return SaveGuardPlace::forSave((t / "closed").c_str(), t / "dat/my.dat") ? "a place" : "none"; },
                      true),
              "none");
    // Nor where it is someone else's, even one open to all, which root
    // could take over.
    if (geteuid() == 0) {
        fs::create_directories(t / "theirs/samurai-darken");
        fs::permissions(t / "theirs/samurai-darken", fs::perms(0777));
        ASSERT_EQ(chown((t / "theirs/samurai-darken").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(SaveGuardPlace::forSave((t / "theirs").c_str(), t / "dat/my.dat"));
        EXPECT_EQ(modeOf(t / "theirs/samurai-darken"), 0777u) << "and leaves it alone";
    }
}

TEST(SaveGuardPlace, aSocketPathMustFitInALocalSocketsAddress)
{
    // The socket is the runtime folder plus 39 bytes: /samurai-darken/,
    // 16 hex digits, .socket. An address holds 107 bytes and its end.
    TestFolder t;
    for (const auto& [length, fits] : {std::pair{68u, true}, std::pair{69u, false}}) {
        std::string run = t.path().string() + "/";
        while (run.size() < length)
            run += run.size() % 20 == 19 ? '/' : 'r';
        run.resize(length, 'r');
        ASSERT_NE(run.back(), '/');
        fs::create_directories(run);
        const auto place = SaveGuardPlace::forSave(run.c_str(), t / "dat/my.dat");
        ASSERT_TRUE(place) << length;
        EXPECT_FALSE(place->lockFile.empty()) << "the guard holds without a channel";
        if (fits)
            EXPECT_EQ(place->socket.size(), 107u);
        else
            EXPECT_EQ(place->socket, "") << length;
    }
}

} // namespace
