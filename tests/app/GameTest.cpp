// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Start-up, close and save of the title screen in a real event loop.
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "Lifecycle.h"

using namespace darken;

namespace {

// Runs the game through start, training and close in a test folder, and checks what the player
// sees against what is written to dat/my.dat. A test prepares the folder, starts the game, changes
// `progress` in memory and leaves a window, then looks at the boxes and the file. Answers are
// queued in `boxes` before the call that raises a box, because a modal box holds that call until
// it is answered. boxes.seen() keeps growing through a test, so its indexes count from the test's
// start.
std::string line(const std::string& file, int n)
{
    size_t pos = 0;
    // Lines count from 1 and end in CR LF. For n = 2 in "read\r\n5\r\n", one pass moves pos to 6,
    // and the text up to the next CR LF is "5". The file must have at least n lines.
    for (int i = 1; i < n; ++i)
        pos = file.find("\r\n", pos) + 2;
    return file.substr(pos, file.find("\r\n", pos) - pos);
}

TEST_F(Lifecycle, startsFromTheSaveAndClosingShowsTheFarewellThenSaves)
{
    game.write("dat/my.dat", saveWith({{3, "100"}, {4, "57"}, {5, "3"}}));
    start();
    EXPECT_TRUE(boxes.seen().empty()) << "no box on a clean start";
    EXPECT_EQ(progress->stage, 100);
    EXPECT_EQ(progress->cutCount, 57);
    EXPECT_EQ(progress->presetValue, 3);
    EXPECT_EQ(names()[225], "name225");

    progress->cutCount = 58;
    boxes.then(ModalAnswerer::press(kOk));
    EXPECT_TRUE(closeTitle());
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("剣上達したぞ！"));
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("侍ダルケン"));
    EXPECT_EQ(boxes.seen()[0].buttons, QStringList{kOk});
    EXPECT_EQ(line(game.read("dat/my.dat"), 4), "58");
    EXPECT_FALSE(title->isVisible());
}

TEST_F(Lifecycle, firstStartWithoutSaveReportsItAndSavesTheStartValues)
{
    game.remove("dat/my.dat");
    boxes.then(ModalAnswerer::press(kOk));
    start();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("ﾌｧｲﾙが見つかりません."));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("侍ダルケン"));
    EXPECT_EQ(progress->presetValue, 999);
    EXPECT_EQ(names()[0], "") << "name.dat is not read after a failed my.dat";

    boxes.then(ModalAnswerer::press(kOk));
    EXPECT_TRUE(closeTitle());
    EXPECT_EQ(game.read("dat/my.dat"), freshSave());
}

TEST_F(Lifecycle, failedSaveKeepsTheWindowOpenAndTheNextCloseTriesAgain)
{
    start();
    progress->cutCount = 12;
    // Without its folder the save cannot be written, so the close raises two boxes, the farewell
    // and the error, and needs two answers.
    game.remove("dat");

    boxes.then(ModalAnswerer::press(kOk));
    boxes.then(ModalAnswerer::press(kOk));
    EXPECT_FALSE(closeTitle());
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("剣上達したぞ！")) << "farewell comes first";
    EXPECT_EQ(boxes.seen()[1].text, QStringLiteral("不正なﾌｧｲﾙ名です."));
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(progress->cutCount, 12);

    QDir().mkpath(QString::fromStdString(game.path("dat")));
    boxes.then(ModalAnswerer::press(kOk));
    EXPECT_TRUE(closeTitle());
    ASSERT_EQ(boxes.seen().size(), 3u);
    EXPECT_EQ(boxes.seen()[2].text, QStringLiteral("剣上達したぞ！"));
    EXPECT_EQ(line(game.read("dat/my.dat"), 4), "12");
}

TEST_F(Lifecycle, leavingTrainingBringsTheTitleBackAndNeitherSavesNorSaysFarewell)
{
    start();
    const std::string before = game.read("dat/my.dat");
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"旅に戻る", [this] { training->findChild<QPushButton*>(QStringLiteral("backButton"))->click(); }},
        {"close box", [this] { training->close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        progress->cutCount = 42;
        // Scheduled before the click, because the checks right after it expect training to be over
        // by the time click() returns.
        QTimer::singleShot(50, training, w.leave);
        title->findChild<QPushButton*>(QStringLiteral("trainButton"))->click();

        EXPECT_TRUE(boxes.seen().empty());
        EXPECT_EQ(game.read("dat/my.dat"), before);
        EXPECT_TRUE(title->isVisible());
        EXPECT_FALSE(training->isVisible());
    }
}

} // namespace
