// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The copy of a damaged my.dat under a POSIX process's file-size limit.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

#include "DamagedSaves.h"

using namespace darken;

namespace {

// The copy is larger than the file-size limit, the save after it is not.
TEST(DamagedSave, aCopyThatCannotBeWrittenDoesNotStopTheSave)
{
    Folder dir;
    const std::string damaged = saveWith({{2, "x"}, {6, std::string(100'000, 'e')}});
    writeBytes(dir / "dat/my.dat", damaged);
    const std::string result = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{50'000, 50'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const Loaded loaded = load(dir);
        const std::string saved = errorOf([&] { saveProgress(savesAt(dir / "dat/my.dat"), loaded.progress); });
        return loaded.error + " | copy error " + std::to_string(loaded.copy.error) + " at '" + loaded.copy.path
               + "' | save '" + saved + "'";
    });
    EXPECT_EQ(result, kNotANumber + " | copy error " + std::to_string(EFBIG) + " at '' | save ''");
    EXPECT_EQ(listFolder(dir / "dat"), "my.dat name.dat") << "a copy cut short is not left behind";
    EXPECT_EQ(readBytes(dir / "dat/my.dat").substr(0, 4), "\r\n0\r") << "the save went ahead";
}

} // namespace
