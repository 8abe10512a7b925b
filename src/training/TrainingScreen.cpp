#include "training/TrainingScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabletEvent>
#include <QTimer>
#include <QTouchEvent>
#include <exception>

#include "platform/HitZoneControl.h"
#include "platform/ImageControl.h"
#include "sound/EffectPlayer.h"

namespace {

QFont screenFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TrainingScreen::TrainingScreen(Progress& progress, EffectPlayer& effects, GameFolder folder,
                               QWidget* parent)
    : QDialog(parent), progress_(progress), effects_(effects), folder_(std::move(folder))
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
    // Left to Qt, a touch becomes a left-button press that holds the
    // pointer for the zone where the finger landed, and the stroke never
    // reaches its end zone.
    setAttribute(Qt::WA_AcceptTouchEvents);

    auto picture = [this](const char* name, int x, int y, int w, int h, bool stretch) {
        auto* p = new ImageControl(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(x, y, w, h);
        p->setStretch(stretch);
        return p;
    };
    background = picture("background", 0, 0, 541, 273, true);
    target = picture("target", 64, 8, 117, 261, true);
    cutDownRight = picture("cutDownRight", 64, 8, 117, 261, true);
    cutDownLeft = picture("cutDownLeft", 64, 8, 117, 261, true);
    completedTarget = picture("completedTarget", 64, 8, 117, 261, true);
    for (ImageControl* p : {target, cutDownRight, cutDownLeft, completedTarget})
        p->setAccessibleName(QStringLiteral("的"));
    cutDownRight->hide();
    cutDownLeft->hide();
    completedTarget->hide();

    auto zone = [this](const char* name, int x, int y, int w, int h) {
        auto* z = new HitZoneControl(this);
        z->setObjectName(QString::fromLatin1(name));
        z->setGeometry(x, y, w, h);
        return z;
    };
    upperLeftZone = zone("upperLeftZone", 64, 28, 61, 65);
    lowerRightZone = zone("lowerRightZone", 116, 172, 69, 65);
    lowerLeftZone = zone("lowerLeftZone", 60, 172, 73, 65);
    upperRightZone = zone("upperRightZone", 120, 28, 61, 65);
    connect(upperLeftZone, &HitZoneControl::pointerMoved, this, &TrainingScreen::upperLeftZoneMoved);
    connect(lowerRightZone, &HitZoneControl::pointerMoved, this, &TrainingScreen::lowerRightZoneMoved);
    connect(lowerLeftZone, &HitZoneControl::pointerMoved, this, &TrainingScreen::lowerLeftZoneMoved);
    connect(upperRightZone, &HitZoneControl::pointerMoved, this, &TrainingScreen::upperRightZoneMoved);

    storyLine = new QLabel(this);
    storyLine->setObjectName(QStringLiteral("storyLine"));
    storyLine->setGeometry(216, 180, 229, 93);
    storyLine->setFont(screenFont("ＭＳ Ｐ明朝", 16, true));
    storyLine->setTextFormat(Qt::PlainText);
    storyLine->setWordWrap(true);
    storyLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette pal = storyLine->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        storyLine->setPalette(pal);
    }

    instruction = new QLabel(fromUtf8(kInstructionText), this);
    instruction->setObjectName(QStringLiteral("instruction"));
    instruction->setFont(screenFont("ＭＳ Ｐゴシック", 13, true));
    instruction->setTextFormat(Qt::PlainText);
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instruction->setAutoFillBackground(true);
    {
        QPalette pal = instruction->palette();
        pal.setColor(QPalette::Window, Qt::white);
        instruction->setPalette(pal);
    }
    // One line high until the screen is shown, which sizes it to its text
    // (prepareToShow): measuring it here would load the font before the
    // title screen is first on the screen.
    instruction->setGeometry(284, 0, 252, 14);

    portrait = picture("portrait", 376, 16, 160, 160, true);
    portrait->setTransparent(true);
    portrait->setAccessibleName(QStringLiteral("ダルケン"));
    sword = picture("sword", 260, 52, 40, 80, false);
    sword->setTransparent(true);
    sword->setAccessibleName(QStringLiteral("名刀・風林火山"));

    auto button = [this](const char* name, const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    backButton = button("backButton", "旅に戻る", 452, 240, 85, 33);
    techniqueButton = button("techniqueButton", "奥義・雷鳴剣", 0, 276, 145, 53);
    againButton = button("againButton", "もう一回", 360, 240, 89, 33);
    againButton->hide();
    setTabOrder(backButton, techniqueButton);
    setTabOrder(techniqueButton, againButton);
    connect(backButton, &QPushButton::clicked, this, &TrainingScreen::backPressed);
    connect(techniqueButton, &QPushButton::clicked, this, &TrainingScreen::techniquePressed);
    connect(againButton, &QPushButton::clicked, this, &TrainingScreen::againPressed);

    // Both timers run from here to the end of the program, also while the
    // screen is hidden, so that a stroke left armed times out.
    auto timer = [this](const char* name, void (TrainingScreen::*judge)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, judge);
        t->start();
        return t;
    };
    downRightTimer = timer("downRightTimer", &TrainingScreen::judgeDownRight);
    downLeftTimer = timer("downLeftTimer", &TrainingScreen::judgeDownLeft);

    tryLoad(background, "cg/bak.bmp");
}

int TrainingScreen::showModal()
{
    return exec();
}

// A picture that cannot be loaded is dropped without a word: the control
// keeps what it showed and the game goes on.
bool TrainingScreen::tryLoad(ImageControl* control, std::string_view relative)
{
    try {
        control->loadFromFile(folder_.file(relative));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TrainingScreen::setVisible(bool visible)
{
    // The screen is prepared and placed before it is mapped: the window
    // system places a window that is already on its way to the screen by
    // its client area rather than by its frame.
    if (visible && !isVisible())
        prepareToShow();
    QDialog::setVisible(visible);
}

void TrainingScreen::prepareToShow()
{
    // The outer frame goes beside the anchor's, 24 pixels higher, wherever
    // that puts it.
    if (anchor_)
        move(anchor_->x(), anchor_->y() - 24);
    // The width stays, the height follows the lines.
    instruction->resize(252, instruction->heightForWidth(252));
    applyScene(prepareShowing(progress_));
}

void TrainingScreen::applyScene(const StageScene& scene)
{
    if (scene.completed) {
        target->setVisible(!*scene.completed);
        completedTarget->setVisible(*scene.completed);
    }
    if (!scene.storyLine.empty())
        storyLine->setText(fromUtf8(scene.storyLine));
    if (scene.pictures)
        loadPictureSet(*scene.pictures);
}

void TrainingScreen::loadPictureSet(PictureSet set)
{
    const bool second = set == PictureSet::SecondStage;
    const struct {
        ImageControl* control;
        std::string_view first;
        std::string_view second;
    } rows[] = {
        {target, "cg/ki.bmp", "cg/ki3.bmp"},
        {completedTarget, "cg/ki2.bmp", "cg/ki4.bmp"},
        {cutDownRight, "cg/ci.bmp", "cg/ci3.bmp"},
        {cutDownLeft, "cg/ci2.bmp", "cg/ci4.bmp"},
        {portrait, "cg/char0.bmp", "cg/char0.bmp"},
        {sword, "cg/ken0.bmp", "cg/ken0.bmp"},
    };
    // One guarded block: the first picture that fails ends it, and the
    // controls after it keep what they had.
    for (const auto& row : rows)
        if (!tryLoad(row.control, second ? row.second : row.first))
            return;
}

void TrainingScreen::backPressed()
{
    close();
    emit titleWanted();
}

void TrainingScreen::done(int result)
{
    // Hidden first, so that the title screen does not come back beside a
    // window still on the screen (a window manager would place it clear).
    QDialog::done(result);
    emit closed();
}

void TrainingScreen::keyPressEvent(QKeyEvent* event)
{
    // The screen has no cancel button: Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TrainingScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!HitZoneControl::routeHeldMove(this, event))
        QDialog::mouseMoveEvent(event);
}

bool TrainingScreen::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return touchEvent(static_cast<QTouchEvent*>(event));
    case QEvent::TouchCancel:
        event->accept();
        return true;
    default:
        return QDialog::event(event);
    }
}

bool TrainingScreen::isButtonAt(const QPointF& pos) const
{
    return qobject_cast<const QAbstractButton*>(childAt(pos.toPoint())) != nullptr;
}

bool TrainingScreen::touchEvent(QTouchEvent* event)
{
    // A touch that begins on a button is turned into a mouse click by Qt,
    // once we decline it.
    if (event->type() == QEvent::TouchBegin && isButtonAt(event->points().front().position())) {
        event->ignore();
        return false;
    }
    // Every finger is a pointer of its own over the same zones, in the order
    // its positions arrive: the strokes are judged on the zones visited, not
    // on who visited them. A finger that lands counts as the pointer
    // arriving; one at rest or lifting reports nothing, as a mouse that does
    // not move.
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::State::Pressed || point.state() == QEventPoint::State::Updated)
            HitZoneControl::routeMove(this, point.position().toPoint(), Qt::NoButton);
    }
    event->accept();
    return true;
}

void TrainingScreen::tabletEvent(QTabletEvent* event)
{
    // Only the tip in contact is handled here. A hovering pen, or one with
    // only a barrel button held, is left to the mouse Qt makes of it.
    const bool tip = event->type() == QEvent::TabletMove ? bool(event->buttons() & Qt::LeftButton)
                                                         : event->button() == Qt::LeftButton;
    if (!tip) {
        event->ignore();
        return;
    }
    if (event->type() == QEvent::TabletPress)
        penOnButton_ = isButtonAt(event->position());
    if (penOnButton_) {
        event->ignore();
        return;
    }
    if (event->type() != QEvent::TabletRelease)
        HitZoneControl::routeMove(this, event->position().toPoint(), Qt::NoButton);
    event->accept();
}

void TrainingScreen::techniquePressed()
{
    effects_.play(Effect::Thunder);
    applyMilestone(useTechnique(progress_));
}

void TrainingScreen::againPressed()
{
    applyScene(startSecondStage(progress_));
    againButton->hide();
}

void TrainingScreen::upperLeftZoneMoved()
{
    detector_.pointerOverZone(HitZone::UpperLeft);
}

void TrainingScreen::lowerRightZoneMoved()
{
    detector_.pointerOverZone(HitZone::LowerRight);
}

void TrainingScreen::lowerLeftZoneMoved()
{
    detector_.pointerOverZone(HitZone::LowerLeft);
}

void TrainingScreen::upperRightZoneMoved()
{
    detector_.pointerOverZone(HitZone::UpperRight);
}

void TrainingScreen::judgeDownRight()
{
    judge(StrokeKind::DownRight);
}

void TrainingScreen::judgeDownLeft()
{
    judge(StrokeKind::DownLeft);
}

ImageControl* TrainingScreen::cutPicture(StrokeKind kind) const
{
    return kind == StrokeKind::DownRight ? cutDownRight : cutDownLeft;
}

void TrainingScreen::judge(StrokeKind kind)
{
    // The completion picture stops the stroke checks while it is up.
    const TickResult result = detector_.tick(kind, completedTarget->isVisibleTo(this));
    if (result.hideCutPicture)
        cutPicture(kind)->hide();
    if (result.cutCompleted)
        cutReaction(kind);
}

void TrainingScreen::cutReaction(StrokeKind kind)
{
    effects_.play(Effect::Cut);
    applyMilestone(countCut(progress_));
    // Also at the 320th cut, where it ends up beneath the completion picture.
    cutPicture(kind)->show();
}

void TrainingScreen::applyMilestone(const MilestoneEffect& e)
{
    if (!e.matched)
        return;
    storyLine->setText(QString::fromStdString(e.message));
    if (!e.portraitFile.empty())
        tryLoad(portrait, e.portraitFile);
    if (!e.swordFile.empty())
        tryLoad(sword, e.swordFile);
    if (e.completesStage) {
        if (e.offerAgain)
            againButton->show();
        target->hide();
        cutDownLeft->hide();
        cutDownRight->hide();
        completedTarget->show();
    }
}
