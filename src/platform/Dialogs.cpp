#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cstdio>

#include "platform_base/ErrorText.h"

namespace {

QString& titleStore()
{
    static QString title;
    return title;
}

// Message boxes of the platform carry no parent: they belong to the
// application, not to a window, and are centred on the screen.
int runBox(QMessageBox& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

// The question box behind confirmYesNo and askYesNo; No is always the
// cancel. True only for Yes.
bool yesNoBox(const QString& caption, const QString& text, const char* name, bool yesIsDefault)
{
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
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ShowMessage"));
    runBox(box);
}

void showErrorBox(const QString& message)
{
    const std::string formatted = errorBoxText(message.toStdString());
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(formatted), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    runBox(box);
}

void showUnhandledError(const char* errorClass, const std::exception& error)
{
    const QString text = QStringLiteral("%1: %2")
                             .arg(QString::fromUtf8(errorClass), QString::fromUtf8(error.what()));
    // Also for whoever started the game from a terminal or a launcher log.
    std::fprintf(stderr, "samurai-darken: %s\n", text.toLocal8Bit().constData());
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
