// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The boxes on the offscreen platform, where nobody sees them.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "widgets/Dialogs.h"

using namespace darken;

namespace {

// Catches any box that opens anyway: keeps its name and closes it, so that
// the test goes on.
class BoxCatcher {
public:
    BoxCatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_ = box->objectName().toStdString();
                box->reject();
            }
        });
        timer_.start(10);
    }
    const std::string& shown() const { return shown_; }

private:
    QTimer timer_;
    std::string shown_;
};

TEST(Dialogs, whereNobodyCanAnswerNoBoxWaitsAndAnErrorIsOneLineOnStandardError)
{
    const struct {
        const char* box;
        std::function<bool()> show; // its answer
        bool answer;
        std::string err;
    } cases[] = {
        {"message", [] { showMessage(QStringLiteral("剣上達したぞ！")); return true; }, true, ""},
        {"question", [] { return askYesNo(QStringLiteral("終了しますか？")); }, false, ""},
        {"confirmation", [] { return confirmYesNo(QStringLiteral("初期化しますか？")); }, false, ""},
        {"error", [] { showErrorBox(QStringLiteral("読めません\n(5)")); return true; }, true,
         "samurai-darken: 読めません (5)\n"},
        {"unhandled error", [] {
             showUnhandledError("EWaveMixError", std::runtime_error("No wave output devices available"));
             return true;
         }, true, "samurai-darken: EWaveMixError: No wave output devices available\n"},
    };
    for (const auto& c : cases) {
        BoxCatcher catcher;
        testing::internal::CaptureStderr();
        const bool answer = c.show();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.box;
        EXPECT_EQ(answer, c.answer) << c.box;
        EXPECT_EQ(catcher.shown(), "") << c.box << " shown";
    }

    // A program that answers its boxes itself sees them.
    ModalAnswerer answerer;
    answerer.then(ModalAnswerer::press(QStringLiteral("はい(&Y)")));
    EXPECT_TRUE(askYesNo(QStringLiteral("終了しますか？")));
    EXPECT_EQ(answerer.seen().size(), 1u);
}

// Regression: a box held an unnamed image (its icon, which only repeats
// what the box's role says) and an unnamed panel (its row of buttons).
TEST(Dialogs, aScreenReaderFindsANameOnEverythingInABox)
{
    QStringList found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_TRUE(child);
            // A view that is not valid is never given to a screen reader.
            if (!child->isValid())
                continue;
            EXPECT_EQ(child->parent(), node);
            found << QString::number(child->role()) + QLatin1Char(':') + child->text(QAccessible::Name);
            walk(child);
        }
    };
    ModalAnswerer answerer;
    answerer.then([&](QMessageBox& box) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&box);
        EXPECT_EQ(view->role(), QAccessible::AlertMessage);
        // The text is the box's description, and no label besides: Orca 48
        // leaves a label without spaces unread, as a Japanese line is, and
        // Orca 43 would read both.
        EXPECT_EQ(view->text(QAccessible::Description), QStringLiteral("終了しますか？"));
        walk(view);
        ModalAnswerer::press(QStringLiteral("いいえ(&N)"))(box);
    });
    EXPECT_FALSE(askYesNo(QStringLiteral("終了しますか？")));
    const auto role = [](QAccessible::Role r) { return QString::number(r) + QLatin1Char(':'); };
    EXPECT_EQ(found, (QStringList{role(QAccessible::Grouping) + QStringLiteral("ボタン"),
                                  role(QAccessible::Button) + QStringLiteral("はい(Y)"),
                                  role(QAccessible::Button) + QStringLiteral("いいえ(N)")}));
}

} // namespace
