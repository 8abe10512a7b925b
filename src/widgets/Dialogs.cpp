// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "widgets/Accessibility.h"
#include "widgets/ErrorText.h"

namespace darken {

namespace {

QString& titleStore()
{
    static QString title;
    return title;
}

// How many ProgramAnswersBoxes are alive.
int answeringPrograms = 0;

bool nobodyCanAnswer()
{
    if (answeringPrograms > 0)
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// For whoever started the game from a terminal, or a launcher's log.
void printLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "samurai-darken: %s\n", line.toLocal8Bit().constData());
}

// The boxes have no parent window. They belong to the application, not to
// one window, and are centred on the screen.
int runBox(QMessageBox& box)
{
    // To a screen reader the icon only repeats what the box's role says.
    // The row of buttons gets a name, as everything it can reach has one.
    // The game's views are installed before each box is made: Qt keeps the
    // first view it makes of an object, and Qt 6.8 makes the box's own
    // while building it.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        markAsDecoration(icon);
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        //: What a screen reader calls the row of buttons in a message box.
        buttons->setAccessibleName(QCoreApplication::translate("Dialogs", "ボタン"));
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

// The question box of confirmYesNo and askYesNo. No is always the cancel.
// Returns true only for Yes.
bool yesNoBox(const QString& caption, const QString& text, const char* name, bool yesIsDefault)
{
    if (nobodyCanAnswer())
        return false;
    installAccessibleViews();
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton);
    box.setObjectName(QString::fromUtf8(name));
    QPushButton* yes = box.addButton(QCoreApplication::translate("Dialogs", "はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("Dialogs", "いいえ(&N)"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    box.setDefaultButton(yesIsDefault ? yes : no);
    box.setEscapeButton(no);
    runBox(box);
    return box.clickedButton() == yes;
}

} // namespace

QString applicationTitle()
{
    return titleStore();
}

void setApplicationTitle(const QString& title)
{
    titleStore() = title;
}

void showMessage(const QString& text)
{
    if (nobodyCanAnswer())
        return;
    installAccessibleViews();
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ShowMessage"));
    runBox(box);
}

void showErrorBox(const QString& message)
{
    if (nobodyCanAnswer()) {
        printLine(message);
        return;
    }
    const std::string formatted = errorBoxText(message.toStdString());
    installAccessibleViews();
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(formatted), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    runBox(box);
}

void showUnhandledError(const char* errorClass, const std::exception& error)
{
    const QString text = QStringLiteral("%1: %2")
                             .arg(QString::fromUtf8(errorClass), QString::fromUtf8(error.what()));
    printLine(text);
    if (!nobodyCanAnswer())
        showErrorBox(text);
}

bool confirmYesNo(const QString& text)
{
    return yesNoBox(QCoreApplication::translate("Dialogs", "確認"), text, "ConfirmBox", true);
}

bool askYesNo(const QString& text)
{
    return yesNoBox(applicationTitle(), text, "QuestionBox", false);
}

ProgramAnswersBoxes::ProgramAnswersBoxes()
{
    ++answeringPrograms;
}

ProgramAnswersBoxes::~ProgramAnswersBoxes()
{
    --answeringPrograms;
}

} // namespace darken
