#include "title/Unit1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <tuple>

#include "platform/Dialogs.h"
#include "platform/WaveMixer.h"
#include "sound/SoundEffects.h"
#include "state/Progress.h"
#include "state/SaveFile.h"
#include "training/Unit2.h"

TForm1* Form1 = nullptr;

namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

QFont gothic(int pixels, bool bold)
{
    QFont f(kGothic);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Page texts keep the line breaks of the story as '\n'; two in a row leave
// an empty line.
const char* const kProfile =
    "侍ダルケン\n\n本名：ダルケン・雷像\n年齢：４８歳、男、人斬り\n"
    "刀：名刀「風林火山」(後にベルタ・ゴウに受け継がれたという";
const char* const kStory1 =
    "侍ダルケンの生い立ち（１ｐ）\n\n"
    "幼少より名家の長男として育てられた雷像は、よく姉の星恵に叱られ、弱気な少年であった。"
    "そんな雷像が１０の時、お国の戦乱に紛れ、外交官だった父・雷縁の命を狙い人斬りが押し入った････";
const char* const kStory2 =
    "侍ダルケンの生い立ち（２ｐ）\n\n"
    "その人斬りの名は「弓矢狼」。たちすくむ雷像の目の前で優しかった父と姉は斬殺された。"
    "以来、雷像もまた人斬りの道を歩み出した。復讐を誓って。";

// Credits of this build of the game: the team that made it and how to
// reach it.
const char* const kTeam = "侍ダルケン開発チーム";
const char* const kMaintainers = "Seed 7c54414a maintainers";
const char* const kMadeOn = "2026年12月19日";
const char* const kContact = "maintainers@users.noreply.c-seed-7c54414a.example";

} // namespace

QString TForm1::AboutText()
{
    return QStringLiteral("ＡＢＯＵＴ\n\nつくった人：%1／%2\nつくった日：%3\nｂｙ %1\n\ne-mail:%4")
        .arg(QString::fromUtf8(kTeam), QString::fromUtf8(kMaintainers),
             QString::fromUtf8(kMadeOn), QString::fromUtf8(kContact));
}

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // A dialog frame of fixed size whose title bar carries only the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("侍ダルケンの修行 ｂｙ ") + QString::fromUtf8(kTeam));
    setFixedSize(369, 194);
    setFont(gothic(12, false));

    // The mixer belongs to the layout: it exists before FormCreate runs.
    WaveMix1 = std::make_unique<WaveMixer>();
    WaveMix1->SetActivated(true);
    WaveMix1->SetChannels(3);
    sound_ = std::make_unique<SoundEffects>(*WaveMix1);

    moji_l2 = new QLabel(QStringLiteral("侍・ダルケンの修行！！"), this);
    moji_l2->setObjectName(QStringLiteral("moji_l2"));
    moji_l2->setGeometry(0, 0, 265, 193);
    moji_l2->setFont(gothic(15, true));
    moji_l2->setWordWrap(true);
    moji_l2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* button1 = makeButton("Button1", QStringLiteral("初期化"), 268, 0, 101, 33);
    QPushButton* button4 = makeButton("Button4", QStringLiteral("説明１ｐ"), 268, 32, 53, 33);
    QPushButton* button7 = makeButton("Button7", QStringLiteral("説明２ｐ"), 320, 32, 49, 33);
    QPushButton* button2 = makeButton("Button2", QStringLiteral("侍・ダルケン"), 268, 64, 101, 33);
    QPushButton* button3 = makeButton("Button3", QStringLiteral("ＡＢＯＵＴ"), 268, 96, 101, 33);
    QPushButton* button6 = makeButton("Button6", QStringLiteral("修行する"), 268, 128, 101, 65);
    button6->setFont(gothic(16, true));

    // Outside the client area: never seen, never reached by the mouse, but
    // stops of the keyboard focus. Only Button5 does anything.
    QPushButton* button5 = makeButton("Button5", QStringLiteral("完全初期化"), 376, 12, 77, 33);
    for (auto [name, text, x, y] : {
             std::tuple{"Label1", "ヒミツモード", 380, 0},
             std::tuple{"Label3", "最大距離データも初期値に戻します。", 452, 16},
         }) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QString::fromUtf8(name));
        label->setFont(gothic(12, true));
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background: white;"));
        label->move(x, y);
        label->adjustSize();
    }
    chatin_b = makeButton("chatin_b", QStringLiteral("チャット・イン"), 136, 544, 133, 33);
    QPushButton* card_shop_b = makeButton("card_shop_b", QStringLiteral("カードＳＨＯＰ"), 272, 508, 133, 33);
    QPushButton* next_b = makeButton("next_b", QStringLiteral("スピーク"), 272, 544, 133, 33);
    QPushButton* cardno_b = makeButton("cardno_b", QStringLiteral("忘れる"), 0, 544, 133, 33);
    QPushButton* chatac_b = makeButton("chatac_b", QStringLiteral("チャット・アクセス"), 136, 508, 133, 33);
    QPushButton* first_b = makeButton("first_b", QStringLiteral("はじめてする"), 0, 508, 133, 33);

    const QList<QWidget*> focusOrder = {chatin_b, card_shop_b, next_b, cardno_b, chatac_b,
                                        first_b, button1, button3, button4, button5,
                                        button6, button2, button7};
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);

    connect(button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(button7, &QPushButton::clicked, this, &TForm1::Button7Click);

    FormCreate();
}

QPushButton* TForm1::makeButton(const char* name, const QString& caption, int x, int y, int w,
                                int h)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(x, y, w, h);
    // Enter presses the focused button, as Space does.
    b->setAutoDefault(true);
    return b;
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    sound_->PreloadSound();
    SetStartupDefaults(GameState);
    // A load error is reported and start-up goes on with what was loaded.
    try {
        LoadProgress();
    } catch (const FileError& e) {
        ShowErrorBox(e);
    }
}

void TForm1::FormDestroy()
{
    sound_->ReleaseSound();
}

void TForm1::PlayEffect(const std::string& fileName) noexcept
{
    sound_->PlayEffect(fileName);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        // Centred the first time only; afterwards the window stays where
        // the player left it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                     screen->availableGeometry())
                     .topLeft());
        // The first focus is the invisible first stop of the focus order,
        // so that Enter or Space right after start does nothing.
        chatin_b->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    ShowMessage(QStringLiteral("剣上達したぞ！"));
    try {
        SaveProgress();
    } catch (const FileError& e) {
        // The close is abandoned; the next one asks and saves again.
        ShowErrorBox(e);
        event->ignore();
        return;
    }
    event->accept();
}

void TForm1::Button1Click()
{
    if (ConfirmYesNo(QStringLiteral("初期化すると全てのデータが初期値に戻ります、よろしいですか？")))
        ResetProgress(GameState);
}

void TForm1::Button2Click()
{
    moji_l2->setText(QString::fromUtf8(kProfile));
}

void TForm1::Button3Click()
{
    moji_l2->setText(AboutText());
}

void TForm1::Button4Click()
{
    moji_l2->setText(QString::fromUtf8(kStory1));
}

void TForm1::Button5Click()
{
    ResetMaxDistance(GameState);
}

void TForm1::Button6Click()
{
    hide();
    Form2->ShowModal();
}

void TForm1::Button7Click()
{
    moji_l2->setText(QString::fromUtf8(kStory2));
}
