// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The title screen driven by keyboard and mouse in a real event loop.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "Children.h"
#include "ModalAnswer.h"
#include "GameFixture.h"
#include "Touch.h"

using namespace darken;

namespace {

// Starts the game for each test, drives the title window with simulated keys, clicks and taps, and
// checks focus, page text and the values in progress. Widgets are looked up by object name, and
// keys go to whichever widget has the focus, so a test's presses follow the focus as it moves.
// Answers to message boxes are queued in boxes before the action that opens the box, because that
// action does not return until the box is closed. The training screen is handled the same way,
// with a timer set beforehand.
class Title : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startGame());
        title->activateWindow();
        // Keyboard focus needs an active window; without the wait focusWidget() could still be
        // null when a test presses its first key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(title));
    }

    QPushButton* button(const char* name)
    {
        return child<QPushButton>(title, name);
    }
    QString focused() const
    {
        QWidget* w = QApplication::focusWidget();
        // No focus gives an empty name, so a comparison fails with a message instead of
        // dereferencing null.
        return w ? w->objectName() : QString();
    }
    QString page() const
    {
        return child<QLabel>(title, "pageText")->text();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The target is looked up anew at each press and must not be null.
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }

    // Holds the queued answers and, in seen(), a record of the boxes that opened.
    ModalAnswerer boxes;
};

TEST_F(Title, focusRunsThroughTheTabOrderBothWaysAndWraps)
{
    // The expected tab order, 13 stops; the hidden-reset test relies on fullResetButton following
    // story1Button.
    const QStringList order = {"focusStop1",    "focusStop2",   "focusStop3",      "focusStop4",
                               "focusStop5",    "focusStop6",   "resetButton",     "aboutButton",
                               "story1Button",  "fullResetButton", "trainButton",  "profileButton",
                               "story2Button"};
    ASSERT_EQ(focused(), order[0]) << "first focus is on the invisible first stop";

    // Qt delivers Shift+Tab as Key_Backtab with Shift held. The arrow keys must walk the same ring
    // as Tab.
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
        button("focusStop1")->setFocus();
        // One press more than there are stops, so each key passes the wrap and goes one stop
        // beyond a full round.
        for (int i = 0; i < order.size() + 1; ++i) {
            press(k.key, k.mods);
            // Adding the size keeps the left side of % from going negative: from 0 with step -1 it
            // is (0 - 1 + 13) % 13 = 12, the last stop.
            at = static_cast<int>((at + k.step + order.size()) % order.size());
            ASSERT_EQ(focused(), order[at]) << "key " << k.key << " step " << i;
        }
    }
}

// A screen reader sees the main window as a frame, and in it every control,
// the hidden ones too, as the keyboard reaches them.
TEST_F(Title, aScreenReaderSeesAFrameWithAllItsControls)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(title);
    EXPECT_EQ(window->role(), QAccessible::Window);
    const QList<QWidget*> controls = title->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Must hold before the loop, which uses the same index for both lists. The comparison there
    // covers the order as well as the presence of the controls.
    ASSERT_EQ(window->childCount(), controls.size());
    for (int i = 0; i < window->childCount(); ++i)
        EXPECT_EQ(window->child(i)->object(), controls[i]) << i;
}

TEST_F(Title, enterOrSpaceRightAfterStartDoesNothing)
{
    // A copy, not a pointer, so that later changes to progress would show in the comparison.
    const Progress before = *progress;
    const QString text = page();
    boxes.then(ModalAnswerer::closeBox()); // closes a box that must not open
    // A box or the training screen would open modally inside the press.
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_FALSE(training->isVisible());
    EXPECT_EQ(*progress, before);
    EXPECT_EQ(page(), QStringLiteral("侍・ダルケンの修行！！"));
    EXPECT_EQ(page(), text);
}

TEST_F(Title, hiddenCompleteResetIsOneTabAfterTheFirstStoryPage)
{
    // 7 differs from the 200 that the reset writes, and 33 shows that the cut count is left alone.
    progress->maxDistance = 7;
    progress->cutCount = 33;
    QTest::mouseClick(button("story1Button"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（１ｐ）\n\n")));
    EXPECT_EQ(focused(), "story1Button") << "a clicked button takes the focus";

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "fullResetButton");
    press(Qt::Key_Space);
    EXPECT_EQ(progress->maxDistance, 200);
    EXPECT_EQ(progress->cutCount, 33);
    EXPECT_TRUE(boxes.seen().empty()) << "no confirmation, no message";

    // The first reset already left 200 here, so without a new value the check on Enter would pass
    // even if the key did nothing.
    progress->maxDistance = 7;
    press(Qt::Key_Return);
    EXPECT_EQ(progress->maxDistance, 200) << "Enter presses the focused button too";
}

TEST_F(Title, resetAsksFirstAndOnlyYesResets)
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
        // Set again in each round, because a round that resets leaves 0 and 999 behind and the
        // next one could not tell a reset from none.
        progress->stage = 100;
        progress->cutCount = 57;
        progress->presetValue = 5;
        progress->maxDistance = 9;
        // Queued before the click, since the box opens and is answered inside click(); by the next
        // line it is already in seen().
        boxes.then(c.answer);
        button("resetButton")->click();
        const SeenBox& box = boxes.seen().back();
        EXPECT_EQ(box.title, QStringLiteral("確認")) << c.how;
        EXPECT_EQ(box.text,
                  QStringLiteral("初期化すると全てのデータが初期値に戻ります、よろしいですか？"));
        EXPECT_EQ(box.buttons, (QStringList{"はい(&Y)", "いいえ(&N)"})) << c.how;
        // A confirmed reset turns 57 cuts into 0 and the preset value 5 into 999. The stage and
        // the maximum distance keep their values whatever the answer.
        EXPECT_EQ(progress->cutCount, c.resets ? 0 : 57) << c.how;
        EXPECT_EQ(progress->presetValue, c.resets ? 999 : 5) << c.how;
        EXPECT_EQ(progress->stage, 100) << c.how;
        EXPECT_EQ(progress->maxDistance, 9) << c.how;
    }
}

// Qt makes a mouse click of a touch that lands on a button, in the boxes
// too.
TEST_F(Title, aTapPressesTheButtonUnderItAndInItsBox)
{
    progress->cutCount = 50;
    // Runs while the box is open and taps its button by label, so the touch has to work inside the
    // box's own event loop as well.
    boxes.then([](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("はい(&Y)"))
                tap(b);
    });
    tap(button("resetButton"));
    // Nothing pending means the queued answer was used, so the box did open.
    EXPECT_EQ(boxes.pending(), 0u);
    EXPECT_EQ(progress->cutCount, 0) << "はい was tapped";
}

TEST_F(Title, pagesReplaceTheTextAndItSurvivesAVisitToTraining)
{
    QTest::mouseClick(button("profileButton"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケン\n\n本名：ダルケン・雷像\n")));
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("ＡＢＯＵＴ\n\nつくった人：")));
    // Seven lines, that is six line breaks, counting empty lines.
    EXPECT_EQ(page().split('\n').size(), 7);
    QTest::mouseClick(button("story2Button"), Qt::LeftButton);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（２ｐ）\n\nその人斬りの名は")));
    const QPoint where = title->pos();

    bool trainingShown = false;
    // Set before the click below, which returns only after the training screen closes. The timer
    // fires inside that wait, notes what is visible and closes the screen; without it the test
    // would hang there.
    QTimer::singleShot(50, training, [&] {
        trainingShown = training->isVisible() && !title->isVisible();
        training->close();
    });
    QTest::mouseClick(button("trainButton"), Qt::LeftButton);

    EXPECT_TRUE(trainingShown) << "the title hides while training is shown";
    EXPECT_TRUE(title->isVisible());
    // Hiding and showing a window again may move it, so the position noted before the visit is
    // compared.
    EXPECT_EQ(title->pos(), where);
    EXPECT_TRUE(page().startsWith(QStringLiteral("侍ダルケンの生い立ち（２ｐ）")));
}

} // namespace
