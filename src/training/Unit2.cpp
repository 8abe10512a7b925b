#include "training/Unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <exception>

#include "platform/AppPath.h"
#include "platform/Picture.h"
#include "state/Progress.h"
#include "title/Unit1.h"
#include "training/Milestones.h"

TForm2* Form2 = nullptr;

namespace {

const char* const kInstruction = "マウスを絵の上で斜めに振り下ろしましょう";
const char* const kNoMoreTraining = "もう修行できません";
const char* const kSecondStageCall = "弓矢狼！！！ゆるさぬ！";

QFont screenFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A picture that cannot be loaded is dropped without a word: the control
// keeps what it showed and the game goes on.
bool tryLoad(Picture* control, std::string_view relative)
{
    try {
        control->LoadFromFile(AppFile(relative));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    // A plain window rather than a dialog frame: sizeable, minimizable, no
    // maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("修行"));
    resize(541, 273);
    move(250, 136);
    setFont(screenFont("ＭＳ Ｐゴシック", 12, false));

    // Creation order is stacking order: what is made later covers what was
    // made earlier, for painting and for the pointer alike.
    auto picture = [this](const char* name, int x, int y, int w, int h, bool stretch) {
        auto* p = new Picture(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(x, y, w, h);
        p->SetStretch(stretch);
        return p;
    };
    bak = picture("bak", 0, 0, 541, 273, true);
    ki = picture("ki", 64, 8, 117, 261, true);
    ci = picture("ci", 64, 8, 117, 261, true);
    ci2 = picture("ci2", 64, 8, 117, 261, true);
    ki2 = picture("ki2", 64, 8, 117, 261, true);
    for (Picture* p : {ki, ci, ci2, ki2})
        p->setAccessibleName(QStringLiteral("的"));
    ci->hide();
    ci2->hide();
    ki2->hide();

    cga = picture("cga", 64, 28, 61, 65, true);
    cgb = picture("cgb", 116, 172, 69, 65, false);
    cgc = picture("cgc", 60, 172, 73, 65, false);
    cgd = picture("cgd", 120, 28, 61, 65, true);
    connect(cga, &Picture::MouseMove, this, &TForm2::cgaMouseMove);
    connect(cgb, &Picture::MouseMove, this, &TForm2::cgbMouseMove);
    connect(cgc, &Picture::MouseMove, this, &TForm2::cgcMouseMove);
    connect(cgd, &Picture::MouseMove, this, &TForm2::cgdMouseMove);

    moji_l = new QLabel(this);
    moji_l->setObjectName(QStringLiteral("moji_l"));
    moji_l->setGeometry(216, 180, 229, 93);
    moji_l->setFont(screenFont("ＭＳ Ｐ明朝", 16, true));
    moji_l->setTextFormat(Qt::PlainText);
    moji_l->setWordWrap(true);
    moji_l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette pal = moji_l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        moji_l->setPalette(pal);
    }

    Label1 = new QLabel(QString::fromUtf8(kInstruction), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(screenFont("ＭＳ Ｐゴシック", 13, true));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    {
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Label1->setPalette(pal);
    }
    // Sized to its text: the width stays, the height follows the lines.
    Label1->setGeometry(284, 0, 252, Label1->heightForWidth(252));

    char_ = picture("char", 376, 16, 160, 160, true);
    char_->SetTransparent(true);
    char_->setAccessibleName(QStringLiteral("ダルケン"));
    ken = picture("ken", 260, 52, 40, 80, false);
    ken->SetTransparent(true);
    ken->setAccessibleName(QStringLiteral("名刀・風林火山"));

    auto button = [this](const char* name, const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    Button1 = button("Button1", "旅に戻る", 452, 240, 85, 33);
    BitBtn1 = button("BitBtn1", "奥義・雷鳴剣", 0, 276, 145, 53);
    again = button("again", "もう一回", 360, 240, 89, 33);
    again->hide();
    setTabOrder(Button1, BitBtn1);
    setTabOrder(BitBtn1, again);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(again, &QPushButton::clicked, this, &TForm2::againClick);

    // Both timers run from here to the end of the program, also while the
    // screen is hidden, so that a stroke left armed times out.
    auto timer = [this](const char* name, void (TForm2::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, handler);
        t->start();
        return t;
    };
    Timer1 = timer("Timer1", &TForm2::Timer1Timer);
    Timer2 = timer("Timer2", &TForm2::Timer2Timer);

    FormCreate();
}

int TForm2::ShowModal()
{
    return exec();
}

void TForm2::FormCreate()
{
    tryLoad(bak, "\\cg\\bak.bmp");
}

void TForm2::setVisible(bool visible)
{
    // The screen is prepared and placed before it is mapped: the window
    // system places a window that is already on its way to the screen by
    // its client area rather than by its frame.
    if (visible && !isVisible())
        FormShow();
    QDialog::setVisible(visible);
}

void TForm2::FormShow()
{
    // The outer frame goes beside the title screen's, 24 pixels higher,
    // wherever that puts it.
    move(Form1->x(), Form1->y() - 24);

    if (GameState.cutCount < kStageCuts) {
        ki->show();
        ki2->hide();
        moji_l->setText(QString::fromUtf8(kInstruction));
    } else {
        ki2->show();
        moji_l->setText(QString::fromUtf8(kNoMoreTraining));
    }

    if (GameState.stage == kSecondStage) {
        if (GameState.cutCount >= kStageCuts)
            GameState.cutCount = 0;
        loadStagePictures(true);
        moji_l->setText(QString::fromUtf8(kSecondStageCall));
    } else {
        loadStagePictures(false);
    }
}

void TForm2::loadStagePictures(bool secondStage)
{
    const struct {
        Picture* control;
        std::string_view first;
        std::string_view second;
    } rows[] = {
        {ki, "\\cg\\ki.bmp", "\\cg\\ki3.bmp"},
        {ki2, "\\cg\\ki2.bmp", "\\cg\\ki4.bmp"},
        {ci, "\\cg\\ci.bmp", "\\cg\\ci3.bmp"},
        {ci2, "\\cg\\ci2.bmp", "\\cg\\ci4.bmp"},
        {char_, "\\cg\\char0.bmp", "\\cg\\char0.bmp"},
        {ken, "\\cg\\ken0.bmp", "\\cg\\ken0.bmp"},
    };
    // One guarded block: the first picture that fails ends it, and the
    // controls after it keep what they had.
    for (const auto& row : rows)
        if (!tryLoad(row.control, secondStage ? row.second : row.first))
            return;
}

void TForm2::Button1Click()
{
    close();
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
}

void TForm2::done(int result)
{
    // Hidden first, so that the title screen does not come back beside a
    // window still on the screen (a window manager would place it clear).
    QDialog::done(result);
    FormClose();
}

void TForm2::FormClose()
{
    // However the screen is closed, the title screen comes back where it
    // was: a window whose position the program never set is placed anew by
    // the window manager each time it is mapped. This screen is only hidden
    // and keeps its state for the next showing.
    if (QWindow* title = Form1->windowHandle())
        title->setPosition(Form1->geometry().topLeft());
    Form1->show();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // The screen has no cancel button: Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::mouseMoveEvent(QMouseEvent* event)
{
    if (!Picture::RouteHeldMove(this, event))
        QDialog::mouseMoveEvent(event);
}

void TForm2::BitBtn1Click()
{
    Form1->PlayEffect("2.wav");
    GameState.cutCount = kStageCuts;
    ApplyMilestone();
}

void TForm2::againClick()
{
    if (GameState.stage == kSecondStage) {
        GameState.cutCount = 0;
        ki->show();
        ki2->hide();
        loadStagePictures(true);
        moji_l->setText(QString::fromUtf8(kSecondStageCall));
    }
    again->hide();
}

void TForm2::cgaMouseMove()
{
    detector_.PointerOverZone(HitZone::UpperLeft);
}

void TForm2::cgbMouseMove()
{
    detector_.PointerOverZone(HitZone::LowerRight);
}

void TForm2::cgcMouseMove()
{
    detector_.PointerOverZone(HitZone::LowerLeft);
}

void TForm2::cgdMouseMove()
{
    detector_.PointerOverZone(HitZone::UpperRight);
}

void TForm2::Timer1Timer()
{
    strokeTick(StrokeKind::DownRight);
}

void TForm2::Timer2Timer()
{
    strokeTick(StrokeKind::DownLeft);
}

Picture* TForm2::cutPicture(StrokeKind kind) const
{
    return kind == StrokeKind::DownRight ? ci : ci2;
}

void TForm2::strokeTick(StrokeKind kind)
{
    // The completion picture stops the stroke checks while it is up.
    const TickResult result = detector_.Tick(kind, ki2->isVisibleTo(this));
    if (result.hideCutPicture)
        cutPicture(kind)->hide();
    if (result.cutCompleted)
        cutReaction(kind);
}

void TForm2::cutReaction(StrokeKind kind)
{
    Form1->PlayEffect("1.wav");
    ++GameState.cutCount;
    ApplyMilestone();
    // Also at the 320th cut, where it ends up beneath the completion picture.
    cutPicture(kind)->show();
}

void TForm2::ApplyMilestone()
{
    const MilestoneEffect e = MilestoneFor(GameState.cutCount, GameState.stage);
    if (!e.matched)
        return;
    moji_l->setText(QString::fromStdString(e.message));
    if (!e.portraitFile.empty())
        tryLoad(char_, e.portraitFile);
    if (!e.swordFile.empty())
        tryLoad(ken, e.swordFile);
    if (e.completesStage) {
        GameState.stage = e.newStage;
        if (e.offerAgain)
            again->show();
        ki->hide();
        ci2->hide();
        ci->hide();
        ki2->show();
    }
}
