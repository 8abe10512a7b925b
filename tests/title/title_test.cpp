// The title screen driven by keyboard and mouse in a real event loop.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "ModalAnswer.h"
#include "Screens.h"
#include "TempGame.h"
#include "state/Progress.h"
#include "title/Unit1.h"
#include "training/Unit2.h"

namespace {

// Runs the title and training windows on a temporary game folder and checks how the title reacts
// to keys and clicks. The state under test is the global GameState, which the tests set directly
// before an action and read back after it. Focus must be in place before a key is pressed, so
// SetUp waits for the title to become active. Whatever blocks in its own event loop, a message box
// or the training screen, needs its answer or closing timer arranged before the click that opens
// it.
class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GameState outlives a single test, so values left by an earlier one are cleared before
        // the screens start.
        GameState = Progress{};
        ASSERT_TRUE(screens.start());
        title->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(title.get()));
    }

    QPushButton* button(const char* name)
    {
        return title->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QString focused() const
    {
        // Null when no widget has the focus; the empty name then fails the comparison instead of
        // crashing.
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    QString page() const
    {
        return title->findChild<QLabel*>(QStringLiteral("moji_l2"))->text();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }

    // Declared before screens and so destroyed after it: the folder is still there while the
    // windows are torn down.
    TempGame game;
    ModalAnswerer boxes;
    Screens screens;
    // References to the pointers inside screens, so they see windows put there after the fixture
    // was built. They must stay declared below screens, which they are bound to.
    std::unique_ptr<TForm1>& title = screens.title;
    std::unique_ptr<TForm2>& training = screens.training;
};

TEST_F(TitleScreen, focusRunsThroughTheTabOrderBothWaysAndWraps)
{
    // The 13 stops in the order Tab should reach them; Button4 at index 8 is followed by Button5
    // at index 9.
    const QStringList order = {"chatin_b", "card_shop_b", "next_b",  "cardno_b", "chatac_b",
                               "first_b",  "Button1",     "Button3", "Button4",  "Button5",
                               "Button6",  "Button2",     "Button7"};
    ASSERT_EQ(focused(), order[0]) << "first focus is on the invisible first stop";

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int step;
    } keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, +1},      {Qt::Key_Right, Qt::NoModifier, +1},
        {Qt::Key_Down, Qt::NoModifier, +1},     {Qt::Key_Backtab, Qt::ShiftModifier, -1},
        {Qt::Key_Left, Qt::NoModifier, -1},     {Qt::Key_Up, Qt::NoModifier, -1},
    };
    for (const auto& k : keys) {
        int at = 0;
        // Each key starts from the first stop again, in step with at = 0.
        button("chatin_b")->setFocus();
        // Fourteen presses for 13 stops, so the walk crosses the wrap in either direction.
        for (int i = 0; i < order.size() + 1; ++i) {
            press(k.key, k.mods);
            // The expected index, kept within 0 to 12: forward from 12 gives (12 + 1 + 13) % 13 =
            // 0, backward from 0 gives 12.
            at = static_cast<int>((at + k.step + order.size()) % order.size());
            ASSERT_EQ(focused(), order[at]) << "key " << k.key << " step " << i;
        }
    }
}

TEST_F(TitleScreen, enterOrSpaceRightAfterStartDoesNothing)
{
    const Progress before = GameState;
    const QString text = page();
    boxes.then(ModalAnswerer::closeBox()); // closes a box that must not open
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    // Lets the event loop run for a while, so that a box or window opened with a delay would be
    // noticed by the checks below.
    QTest::qWait(50);
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_FALSE(training->isVisible());
    EXPECT_EQ(GameState, before);
    EXPECT_EQ(page(), QStringLiteral("侍・ダルケンの修行！！"));
    EXPECT_EQ(page(), text);
}

TEST_F(TitleScreen, hiddenCompleteResetIsOneTabAfterTheFirstStoryPage)
{
    // Both values differ from what a reset would write, so the checks can tell a changed distance
    // from an untouched cut count.
    GameState.maxDistance = 7;
    GameState.cutCount = 33;
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（１ｐ）\n\n")));
    EXPECT_EQ(focused(), "Button4") << "a clicked button takes the focus";

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Button5");
    press(Qt::Key_Space);
    EXPECT_EQ(GameState.maxDistance, 200);
    EXPECT_EQ(GameState.cutCount, 33);
    EXPECT_TRUE(boxes.seen().empty()) << "no confirmation, no message";

    // Moved away from 200 again, so that the second check proves Enter did its own reset.
    GameState.maxDistance = 7;
    press(Qt::Key_Return);
    EXPECT_EQ(GameState.maxDistance, 200) << "Enter presses the focused button too";
}

TEST_F(TitleScreen, resetAsksFirstAndOnlyYesResets)
{
    const struct {
        const char* how;
        ModalAnswerer::Action answer;
        bool resets;
    } cases[] = {
        {"Yes", ModalAnswerer::press(QStringLiteral("はい(&Y)")), true},
        {"Enter", ModalAnswerer::key(Qt::Key_Return), true},
        {"No", ModalAnswerer::press(QStringLiteral("いいえ(&N)")), false},
        {"Esc", ModalAnswerer::key(Qt::Key_Escape), false},
        {"close box", ModalAnswerer::closeBox(), false},
    };
    for (const auto& c : cases) {
        // Each answer starts from the same four values, since a confirmed reset in an earlier
        // round has changed two of them.
        GameState.stage = 100;
        GameState.cutCount = 57;
        GameState.presetValue = 5;
        GameState.maxDistance = 9;
        // The answer has to wait in the queue already, because click() does not return while the
        // box is open.
        boxes.then(c.answer);
        button("Button1")->click();
        const SeenBox& box = boxes.seen().back();
        EXPECT_EQ(box.title, QStringLiteral("確認")) << c.how;
        EXPECT_EQ(box.text,
                  QStringLiteral("初期化すると全てのデータが初期値に戻ります、よろしいですか？"));
        EXPECT_EQ(box.buttons, (QStringList{"はい(&Y)", "いいえ(&N)"})) << c.how;
        // With Yes or Enter the 57 becomes 0 and the 5 becomes 999; with No, Esc or the close box
        // both stay. The two checks after these hold for all five answers.
        EXPECT_EQ(GameState.cutCount, c.resets ? 0 : 57) << c.how;
        EXPECT_EQ(GameState.presetValue, c.resets ? 999 : 5) << c.how;
        EXPECT_EQ(GameState.stage, 100) << c.how;
        EXPECT_EQ(GameState.maxDistance, 9) << c.how;
    }
}

TEST_F(TitleScreen, pagesReplaceTheTextAndItSurvivesAVisitToTraining)
{
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケン\n\n本名：ダルケン・雷像\n")));
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("ＡＢＯＵＴ\n\nつくった人：")));
    EXPECT_EQ(page().split('\n').size(), 7);
    QTest::mouseClick(button("Button7"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（２ｐ）\n\nその人斬りの名は")));
    // Noted before the visit, as the title is hidden during it and must come back in the same
    // place.
    const QPoint where = title->pos();

    bool trainingShown = false;
    // Fires inside the click on Button6, which blocks until training closes. The lambda may
    // capture trainingShown by reference because this function is still running then.
    QTimer::singleShot(50, training.get(), [&] {
        trainingShown = training->isVisible() && !title->isVisible();
        training->close();
    });
    QTest::mouseClick(button("Button6"), Qt::LeftButton);

    EXPECT_TRUE(trainingShown) << "the title hides while training is shown";
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->pos(), where);
    // The second story page was opened before the visit, so finding it here shows that returning
    // does not reset the text.
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（２ｐ）")));
}

} // namespace
