// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The guard of a save between processes, as every system has it: a later
// start is refused and heard, a killed holder frees the save at once, and
// a path in Japanese with spaces names a guard like any other. The guard's
// own channel, against clients that send what no game would, is
// SaveGuardTest's, on POSIX.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "process/SaveGuard.h"

using namespace darken;
using namespace std::chrono_literals;
using Outcome = SaveGuard::Outcome;

namespace {

// Waits for what must come, however busy the machine; only a hang runs out.
bool eventually(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 60000);
}

// A game that holds the guard of `save` in a process of its own.
class Holder {
public:
    Holder(const QString& runtime, const QString& save)
    {
        process_.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/guard_holder"));
        process_.setArguments({runtime, save});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Holder()
    {
        process_.kill();
        process_.waitForFinished(-1);
    }
    // Each line it said so far, the last one whole.
    QStringList lines()
    {
        // Windows' text output ends each line with "\r\n".
        said_ += QString::fromUtf8(process_.readAllStandardOutput()).remove(QLatin1Char('\r'));
        return said_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    ::testing::AssertionResult says(const QString& line)
    {
        eventually([&] { return lines().contains(line) || process_.state() == QProcess::NotRunning; });
        if (lines().contains(line))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it said " << lines().join(QLatin1Char('|')).toStdString() << "; "
                                             << process_.errorString().toStdString();
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished(-1);
    }

private:
    QProcess process_;
    QString said_;
};

struct Saves {
    QTemporaryDir runtime;
    QTemporaryDir games;
    QString save(const QString& relative) const { return QDir(games.path()).filePath(relative); }
    std::optional<SaveGuardPlace> place(const QString& save) const
    {
        return SaveGuardPlace::forSave(runtime.path().toLocal8Bit().constData(), save.toStdString());
    }
};

TEST(GuardsBetweenProcesses, aSecondStartIsRefusedAndItsRequestReachesTheFirst)
{
    Saves saves;
    const QString save = saves.save(QStringLiteral("game/dat/my.dat"));
    Holder first(saves.runtime.path(), save);
    ASSERT_TRUE(first.says(QStringLiteral("taken")));

    SaveGuard second;
    EXPECT_EQ(second.take(saves.place(save), SaveGuard::kPatience, "token-42"), Outcome::HeldElsewhere);
    EXPECT_TRUE(first.says(QStringLiteral("asked token-42")));
    EXPECT_EQ(second.take(saves.place(saves.save(QStringLiteral("other/dat/my.dat")))), Outcome::Taken)
        << "another save is another game";
}

TEST(GuardsBetweenProcesses, aKilledHolderFreesTheSaveAtOnce)
{
    Saves saves;
    const QString save = saves.save(QStringLiteral("game/dat/my.dat"));
    Holder first(saves.runtime.path(), save);
    ASSERT_TRUE(first.says(QStringLiteral("taken")));
    first.kill();

    // One try, without patience: nothing of the dead game is waited for.
    SaveGuard next;
    EXPECT_EQ(next.take(saves.place(save), 0ms), Outcome::Taken);
    Holder later(saves.runtime.path(), save);
    EXPECT_TRUE(later.says(QStringLiteral("not taken"))) << "and the next game holds it";
}

TEST(GuardsBetweenProcesses, aPathInJapaneseWithSpacesNamesAGuardLikeAnyOther)
{
    Saves saves;
    const QString save = saves.save(QStringLiteral("侍 ダルケン/ゲーム フォルダ/dat/my.dat"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(save).path()));
    const auto place = saves.place(save);
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->socket.empty()) << "it has a channel";

    Holder first(saves.runtime.path(), save);
    ASSERT_TRUE(first.says(QStringLiteral("taken")));
    // Another spelling of the same path meets the same guard.
    const QString spelled = saves.save(QStringLiteral("侍 ダルケン/ゲーム フォルダ/../ゲーム フォルダ/dat/my.dat"));
    SaveGuard second;
    EXPECT_EQ(second.take(saves.place(spelled)), Outcome::HeldElsewhere);
    EXPECT_TRUE(first.says(QStringLiteral("asked ")));
}

} // namespace

int main(int argc, char** argv)
{
    // The guard's channel is served from an event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
