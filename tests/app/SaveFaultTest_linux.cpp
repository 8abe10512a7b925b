// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Closes and endings of the game when its save fails, or when a signal
// comes in the middle of it. The faults are put in at the disk: this test
// program's own fsync() stands in front of the system's for the save's new
// file, raising a signal first and failing when told.
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <climits>
#include <csignal>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "ModalAnswer.h"
#include "GameFixture.h"

using namespace darken;

namespace {

// Long only so that a busy machine still gets there; a hang runs out.
constexpr int kAnyTime = 60000;

struct DiskFault {
    std::string folder;  // only new files in here are touched
    int signal = 0;      // raised once, at the first fsync
    int failures = 0;    // fsyncs that fail with EIO; -1 for all
    int depth = 0;       // fsyncs under way, one inside another
    int deepest = 0;
};
DiskFault fault;

bool newFileInFaultFolder(int fd)
{
    struct stat st{};
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (fault.folder.empty() || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || n <= 0)
        return false;
    const std::string path(target, static_cast<size_t>(n));
    return path.rfind(fault.folder + "/", 0) == 0 && path.find('/', fault.folder.size() + 1) == std::string::npos;
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (!newFileInFaultFolder(fd))
        return systemFsync(fd);
    fault.deepest = std::max(fault.deepest, ++fault.depth);
    if (const int s = std::exchange(fault.signal, 0))
        raise(s);
    int result;
    if (fault.failures != 0) {
        if (fault.failures > 0)
            --fault.failures;
        errno = EIO;
        result = -1;
    } else {
        result = systemFsync(fd);
    }
    --fault.depth;
    return result;
}

namespace {

const QString kOk = QStringLiteral("OK");
const QString kYes = QStringLiteral("はい(&Y)");
const QString kNo = QStringLiteral("いいえ(&N)");
const QString kEndWithoutSaving = QStringLiteral(
    "またデータを保存できませんでした。\n"
    "保存せずに終了すると、今回の修行の成果は失われます。終了しますか？");

class SaveFaults : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startGame([this](int status) {
            // The moment the process would end: what is on disk then.
            ASSERT_FALSE(exitStatus) << "the process ends once";
            exitStatus = status;
            fileAtExit = game.read("dat/my.dat");
            folderAtExit = listFolder(game.path("dat"));
        }));
        progress->cutCount = 12;
        before = game.read("dat/my.dat");
        fault = DiskFault{game.path("dat")};
    }
    void TearDown() override { fault = DiskFault{}; }
    bool waitForExit()
    {
        return QTest::qWaitFor([this] { return exitStatus.has_value(); }, kAnyTime);
    }

    ModalAnswerer boxes;
    std::string before;
    const std::string saved = saveWith({{4, "12"}});
    std::optional<int> exitStatus;
    std::string fileAtExit, folderAtExit;
};

TEST_F(SaveFaults, aSaveThatKeepsFailingAsksFromTheSecondCloseOnWhetherToEndWithoutSaving)
{
    fault.failures = -1;
    for (const QString& answer : {kOk, kOk}) // the first close is as it always was
        boxes.then(ModalAnswerer::press(answer));
    EXPECT_FALSE(title->close());
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Critical);

    for (const QString& answer : {kOk, kOk})
        boxes.then(ModalAnswerer::press(answer));
    boxes.then(ModalAnswerer::key(Qt::Key_Return)); // the default answer
    EXPECT_FALSE(title->close()) << "いいえ keeps the window";
    ASSERT_EQ(boxes.seen().size(), 5u);
    const SeenBox& question = boxes.seen()[4];
    EXPECT_EQ(question.title, QStringLiteral("侍ダルケン"));
    EXPECT_EQ(question.text, kEndWithoutSaving);
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, (QStringList{kYes, kNo}));
    EXPECT_TRUE(title->isVisible());

    for (const QString& answer : {kOk, kOk, kYes})
        boxes.then(ModalAnswerer::press(answer));
    EXPECT_TRUE(title->close()) << "はい ends";
    EXPECT_EQ(boxes.seen().size(), 8u);
    EXPECT_EQ(boxes.seen()[7].text, kEndWithoutSaving) << "and asks again each time";
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(game.read("dat/my.dat"), before);
    EXPECT_EQ(listFolder(game.path("dat")), "my.dat name.dat");
    EXPECT_FALSE(exitStatus) << "a close ends the way a close always has";
}

// The signal comes while the close's save is writing; the ending it asks
// for saves after that save, never inside it.
struct SignalDuringSave {
    const char* name;
    int failures; // of the fsyncs from the close's on
    int status;
    bool savedAtExit;
};

void PrintTo(const SignalDuringSave& c, std::ostream* out)
{
    *out << c.name;
}

class SignalDuringACloseSave : public SaveFaults,
                               public ::testing::WithParamInterface<SignalDuringSave> {};

TEST_P(SignalDuringACloseSave, endsAfterItWithAWholeFile)
{
    const SignalDuringSave& c = GetParam();
    fault.signal = SIGTERM;
    fault.failures = c.failures;

    testing::internal::CaptureStderr();
    boxes.then(ModalAnswerer::press(kOk));
    if (c.failures != 0)
        boxes.then(ModalAnswerer::press(kOk)); // the close's own error box
    title->close();
    const bool ended = waitForExit();
    std::istringstream errors(testing::internal::GetCapturedStderr());
    ASSERT_TRUE(ended);

    EXPECT_EQ(*exitStatus, c.status);
    EXPECT_EQ(fileAtExit, c.savedAtExit ? saved : before);
    EXPECT_EQ(folderAtExit, "my.dat name.dat");
    EXPECT_EQ(fault.deepest, 1) << "a save started while another was under way";
    std::vector<std::string> reported;
    for (std::string line; std::getline(errors, line);)
        if (line.rfind("samurai-darken:", 0) == 0)
            reported.push_back(line);
    const std::vector<std::string> expected{"samurai-darken: cannot save " +
                                            game.path("dat/my.dat") + ": I/O ｴﾗｰ (5)"};
    EXPECT_EQ(reported, c.savedAtExit ? std::vector<std::string>{} : expected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.pending() == 0; }, kAnyTime));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFaults, SignalDuringACloseSave,
    ::testing::Values(SignalDuringSave{"theCloseSavesThenTheEnding", 0, 0, true},
                      SignalDuringSave{"theClosesSaveFailsTheEndingsSucceeds", 1, 0, true},
                      SignalDuringSave{"bothFail", -1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// On X11 the session manager's "die" arrives as a Quit for the application.
TEST_F(SaveFaults, theSessionEndingSavesWithoutAFarewell)
{
    boxes.then(ModalAnswerer::press(kOk)); // a farewell, if one came
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(*exitStatus, 0);
    EXPECT_EQ(fileAtExit, saved);
    EXPECT_TRUE(boxes.seen().empty());
}

} // namespace
