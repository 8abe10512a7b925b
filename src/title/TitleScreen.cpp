// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "title/TitleScreen.h"

#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWindow>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "GameFacts.h"
#include "base/Translatable.h"
#include "desktop/Fonts.h"
#include "desktop/WindowFrame.h"
#include "widgets/Accessibility.h"
#include "widgets/Dialogs.h"

namespace darken {

namespace {

// The texts keep the plain context "TitleScreen": tr() would put the
// namespace before it.
QString translated(const char* source)
{
    return QCoreApplication::translate("TitleScreen", source);
}

QFont gothic(int pixels, bool bold)
{
    return screenFont(Typeface::Gothic, pixels, bold);
}

// Page texts keep the line breaks of the story as '\n', and two in a row
// leave an empty line. They are translated where they are shown.
const char* const kProfile = QT_TRANSLATE_NOOP("TitleScreen",
    "侍ダルケン\n\n本名：ダルケン・雷像\n年齢：４８歳、男、人斬り\n"
    "刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという");
const char* const kStory1 = QT_TRANSLATE_NOOP("TitleScreen",
    "侍ダルケンの生い立ち（１ｐ）\n\n"
    "幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。"
    "そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････");
const char* const kStory2 = QT_TRANSLATE_NOOP("TitleScreen",
    "侍ダルケンの生い立ち（２ｐ）\n\n"
    "その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。"
    "以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。");

// A text of this screen in the player's language, with its places (%1...)
// filled.
QString screenText(const char* source, const std::vector<std::string>& values = {})
{
    const QString text = translated(source);
    return values.empty() ? text : QString::fromStdString(withValues(text.toStdString(), values));
}

// The address as a page shows it: too long for the page's line, it may
// break after its "@" and before a dot, never at a hyphen or elsewhere
// inside it. The joiners and spaces added are drawn as nothing.
std::string addressOnAPage(const char* address)
{
    QString shown = QString::fromUtf8(address);
    shown.replace(u'-', QStringLiteral("-\u2060"))
        .replace(u'@', QStringLiteral("@\u200b"))
        .replace(u'.', QStringLiteral("\u200b."));
    return shown.toStdString();
}

// The about page. Its credits come from the build (GameFacts.h); the text
// around them is fixed.
QString aboutText()
{
    const QDate made(kReleaseYear, kReleaseMonth, kReleaseDay);
    //: %1 the team, %2 its maintainers, %3 %4 %5 the year, month and day
    //: of making, %6 the address to write to, %7 the day of making as
    //: 2026-12-19.
    return screenText(QT_TRANSLATE_NOOP("TitleScreen",
                                        "ＡＢＯＵＴ\n\nつくった人：%1／%2\nつくった日：%3年%4月%5日\n"
                                        "ｂｙ %1\n\ne-mail:%6"),
                      {kTeamName, kMaintainers, std::to_string(kReleaseYear), std::to_string(kReleaseMonth),
                       std::to_string(kReleaseDay), addressOnAPage(kContactAddress),
                       made.toString(Qt::ISODate).toStdString()});
}

} // namespace

TitleScreen::TitleScreen(Progress& progress, QWidget* parent) : QWidget(parent), progress_(progress)
{
    // The main window: a frame to a screen reader, not a panel.
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("titleScreen"));
    // A dialog frame of fixed size whose title bar carries only the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    //: %1 the team that made the game.
    setWindowTitle(screenText(QT_TRANSLATE_NOOP("TitleScreen", "侍ダルケンの修行 ｂｙ %1"), {kTeamName}));
    setFixedSize(369, 194);
    setFont(gothic(12, false));
    placer_ = new FramePlacer(*this);

    pageText_ = new QLabel(QCoreApplication::translate("TitleScreen", "侍・ダルケンの修行！！"), this);
    pageText_->setObjectName(QStringLiteral("pageText"));
    pageText_->setGeometry(0, 0, 265, 193);
    pageText_->setFont(gothic(15, true));
    pageText_->setWordWrap(true);
    pageText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    createButtons();
    createHiddenControls();

    // The focus order is the one the game has always had, kept as it was
    // (README, "Controls"). The six hidden stops come first, so that the
    // first focus shows on no button and Enter or Space at start does
    // nothing. The visible buttons follow in their old order, with the
    // hidden 完全初期化 between 説明１ｐ and 修行する: Tab from 説明１ｐ
    // reaches it, and Enter or Space there resets the greatest distance
    // without asking.
    QList<QWidget*> focusOrder(focusStops_.begin(), focusStops_.end());
    for (const char* name : {"resetButton", "aboutButton", "story1Button", "fullResetButton", "trainButton",
                             "profileButton", "story2Button"})
        focusOrder << findChild<QPushButton*>(QString::fromLatin1(name));
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
}

void TitleScreen::createButtons()
{
    auto page = [this](const char* text) { return [this, text] { showPage(translated(text)); }; };
    const struct {
        const char* name;
        const char* caption;
        QRect rect;
        std::function<void()> pressed;
    } rows[] = {
        {"resetButton", QT_TRANSLATE_NOOP("TitleScreen", "初期化"), {268, 0, 101, 33}, [this] { confirmResetTraining(); }},
        {"story1Button", QT_TRANSLATE_NOOP("TitleScreen", "説明１ｐ"), {268, 32, 53, 33}, page(kStory1)},
        {"story2Button", QT_TRANSLATE_NOOP("TitleScreen", "説明２ｐ"), {320, 32, 49, 33}, page(kStory2)},
        {"profileButton", QT_TRANSLATE_NOOP("TitleScreen", "侍・ダルケン"), {268, 64, 101, 33}, page(kProfile)},
        {"aboutButton", QT_TRANSLATE_NOOP("TitleScreen", "ＡＢＯＵＴ"), {268, 96, 101, 33}, [this] { showPage(aboutText()); }},
        {"trainButton", QT_TRANSLATE_NOOP("TitleScreen", "修行する"), {268, 128, 101, 65}, [this] { openTraining(); }},
        // Outside the client area: never seen, never reached by the mouse,
        // but a stop of the keyboard focus.
        {"fullResetButton", QT_TRANSLATE_NOOP("TitleScreen", "完全初期化"), {376, 12, 77, 33}, [this] { resetMaxDistance(progress_); }},
    };
    for (const auto& row : rows)
        connect(makeButton(row.name, translated(row.caption), row.rect), &QPushButton::clicked, this, row.pressed);
    findChild<QPushButton*>(QStringLiteral("trainButton"))->setFont(gothic(16, true));
}

// The two labels and the six focus stops, outside the client area too:
// never seen or clicked.
void TitleScreen::createHiddenControls()
{
    // Their sizes are those of their Japanese texts in IPA P Gothic. They
    // are given, not measured: measuring would load a font before the
    // window is first shown, for labels that nobody sees. Every translation
    // fits them too (TextFitTest). A language with fonts of its own gets
    // their taller line (lineHeight).
    for (auto [name, text, x, y, w] : {
             std::tuple{"secretModeLabel", QT_TRANSLATE_NOOP("TitleScreen", "ヒミツモード"), 380, 0, 61},
             std::tuple{"fullResetLabel", QT_TRANSLATE_NOOP("TitleScreen", "最大距離データも初期値に戻します。"), 452, 16, 186},
         }) {
        auto* label = new QLabel(translated(text), this);
        label->setObjectName(QString::fromUtf8(name));
        label->setFont(gothic(12, true));
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
        label->setGeometry(x, y, w, lineHeight(label->font(), 14));
    }
    int stop = 0;
    for (auto [text, x, y] : {
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "チャット・イン"), 136, 544},
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "カードＳＨＯＰ"), 272, 508},
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "スピーク"), 272, 544},
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "忘れる"), 0, 544},
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "チャット・アクセス"), 136, 508},
             std::tuple{QT_TRANSLATE_NOOP("TitleScreen", "はじめてする"), 0, 508},
         }) {
        const QByteArray name = "focusStop" + QByteArray::number(++stop);
        focusStops_ << makeButton(name.constData(), translated(text), {x, y, 133, 33});
    }
}

void TitleScreen::showPage(const QString& text)
{
    pageText_->setText(text);
    // The focus stays on the button, so a screen reader would not read the
    // page by itself.
    announce(this, {text});
}

QPushButton* TitleScreen::makeButton(const char* name, const QString& caption, const QRect& rect)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(rect);
    // Enter presses the focused button, as Space does.
    b->setAutoDefault(true);
    return b;
}

void TitleScreen::showEvent(QShowEvent* event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        // Centred the first time only; afterwards the window stays where
        // the player left it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                     screen->availableGeometry())
                     .topLeft());
        focusStops_.front()->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void TitleScreen::closeEvent(QCloseEvent* event)
{
    if (closeHandler_ && !closeHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TitleScreen::returnFromTraining()
{
    // The window manager places a window anew each time it is mapped,
    // unless the program set its position. This one comes back where it
    // was, placed by its frame as the player saw it.
    placer_->placeBeforeShowing(frameWhenHidden_);
    show();
}

void TitleScreen::comeForward()
{
    show();
    raise();
    activateWindow();
}

void TitleScreen::confirmResetTraining()
{
    if (confirmYesNo(QCoreApplication::translate("TitleScreen", "初期化すると全てのデータが初期値に戻ります、よろしいですか？")))
        resetTraining(progress_);
}

ScreenPoint TitleScreen::frameTopLeft() const
{
    return isVisible() ? currentFrameTopLeft(*this) : frameWhenHidden_;
}

void TitleScreen::openTraining()
{
    frameWhenHidden_ = placer_->measureFrame();
    hide();
    emit trainingRequested();
}

} // namespace darken
