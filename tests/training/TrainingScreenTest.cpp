// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Children.h"
#include "FakeTicks.h"
#include "SoundEffectsPeer.h"
#include "TempGame.h"
#include "Touch.h"
#include "TrainingScreenPeer.h"
#include "WaveBytes.h"
#include "sound/EffectPlayer.h"
#include "sound/GameSound.h"
#include "training/TrainingScreen.h"
#include "widgets/HitZoneControl.h"
#include "widgets/ImageControl.h"

using namespace darken;

namespace {

// Every picture of the game, each written in a colour of its own so that a
// control's picture tells which file it came from.
const char* const kPictureFiles[] = {
    "bak.bmp", "ki.bmp", "ki2.bmp", "ci.bmp", "ci2.bmp", "ki3.bmp", "ki4.bmp", "ci3.bmp", "ci4.bmp",
    "char0.bmp", "char1.bmp", "char2.bmp", "char3.bmp", "char4.bmp",
    "ken0.bmp", "ken1.bmp", "ken2.bmp", "ken3.bmp", "ken4.bmp", "ken5.bmp", "ken6.bmp", "ken7.bmp",
};

QColor colourOf(int index)
{
    return QColor(QColor::fromHsv(index * 16, 255, 200).rgb());
}

// The file a control shows, "none" without a picture.
std::string shown(const ImageControl* p)
{
    if (!p->hasPicture())
        return "none";
    const QColor c = p->image().pixelColor(4, 4);
    for (int i = 0; i < int(std::size(kPictureFiles)); ++i)
        if (colourOf(i) == c)
            return kPictureFiles[i];
    return "unknown";
}

QString text(const QLabel* label)
{
    return label->text();
}

// What a screen reader is told of a control or a window.
QAccessibleInterface* viewOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QWidget* widget)
{
    return viewOf(widget)->text(QAccessible::Name);
}

const QString kInstruction = QStringLiteral("マウスを絵の上で斜めに振り下ろしましょう");
const QString kNoMore = QStringLiteral("もう修行できません");
const QString kSecondStageCall = QStringLiteral("弓矢狼！！！ゆるさぬ！");
const QString kFinalCut = QStringLiteral("てやああああああ！！！");

// Points inside one zone only, in client pixels of the screen.
const QPoint kInUpperLeft(90, 60);
const QPoint kInLowerRight(160, 204);
const QPoint kInLowerLeft(80, 204);
const QPoint kInUpperRight(150, 60);
const QPoint kAway(300, 100);

// A pen on a drawing tablet; its tip is the left button.
const QPointingDevice* pen()
{
    static auto* device = new QPointingDevice(
        QStringLiteral("test pen"), 1001, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3, QString(),
        QPointingDeviceUniqueId(), qApp);
    return device;
}

// Hands a pen event to the window, which passes it to the control under the
// pen as Qt does. Returns whether the event was taken: Qt makes a mouse
// event of one that is declined.
bool penEvent(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::MouseButtons buttons)
{
    const QPointF pos(at);
    QTabletEvent event(type, pen(), pos, window->mapToGlobal(pos), buttons ? 0.5 : 0.0, 0, 0, 0, 0, 0,
                       Qt::NoModifier, button, buttons);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    return event.isAccepted();
}

// Records the effects the screen asks for, and those it says may come, in
// order.
struct RecordedEffects : EffectPlayer {
    void play(Effect effect) noexcept override { played.push_back(effect); }
    void expect(Effect effect) noexcept override { expected.push_back(effect); }
    std::vector<Effect> played;
    std::vector<Effect> expected;
};

// The screen on its own, with its pictures in a game folder, a stand-in
// for the title screen beside which it is placed, the effects it asks for
// recorded, and its strokes timed by a clock that the test moves on.
class Training : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < int(std::size(kPictureFiles)); ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colourOf(i));
            image.setPixelColor(0, 7, QColor(255, 0, 255));
            ASSERT_TRUE(image.save(cgFile(kPictureFiles[i]), "BMP"));
        }
        rebuildWith(effects);
    }

    // A screen of its own that asks `player` for its effects.
    void rebuildWith(EffectPlayer& player)
    {
        // The clock serves one screen at a time.
        screen.reset();
        screen = std::make_unique<TrainingScreen>(progress, player, game.folder(), &clock);
        training = screen.get();
        training->setAnchorFrame([this] { return ScreenPoint{title.x(), title.y()}; });
    }

    QString cgFile(const char* name) const
    {
        return QString::fromStdString(game.path(std::string("cg/") + name));
    }

    ImageControl* image(const char* name) const { return child<ImageControl>(training, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(training, name); }
    QLabel* label(const char* name) const { return child<QLabel>(training, name); }

    void showScreen()
    {
        training->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(training));
    }

    // The cursor keeps its place between tests, and a move to where it
    // already is delivers nothing.
    void sweep(std::initializer_list<QPoint> points)
    {
        QTest::mouseMove(training, kAway);
        for (const QPoint& p : points)
            QTest::mouseMove(training, p);
    }

    // The pointer, its buttons up, over the zone of that name.
    void over(const char* zone)
    {
        emit child<HitZoneControl>(training, zone)->pointerMoved();
    }

    // The strokes' ticks that come as n times 10 ms pass.
    void ticks(int n) { clock.advance(n * StrokeTicker::kPeriod); }

    void cutDownRight()
    {
        over("upperLeftZone");
        over("lowerRightZone");
        ticks(1);
    }

    TempGame game;
    Progress progress;
    RecordedEffects effects;
    FakeTicks clock;
    // Where the title screen would be.
    QWidget title;
    std::unique_ptr<TrainingScreen> screen;
    TrainingScreen* training = nullptr;
};

TEST_F(Training, windowAndLayout)
{
    EXPECT_EQ(training->windowTitle(), QStringLiteral("修行"));
    EXPECT_EQ(training->size(), QSize(541, 273));
    EXPECT_TRUE(training->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(training->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(training->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(image("background")->geometry(), QRect(0, 0, 541, 273));
    EXPECT_EQ(shown(image("background")), "bak.bmp");

    // Whatever was created later covers what lies below it.
    const struct {
        QPoint at;
        const char* control;
    } hits[] = {
        {{5, 5}, "background"},           {{100, 150}, "target"},     {{64, 28}, "upperLeftZone"},
        {{119, 60}, "upperLeftZone"},        {{120, 60}, "upperRightZone"},     {{124, 92}, "upperRightZone"},
        {{180, 28}, "upperRightZone"},        {{115, 200}, "lowerLeftZone"},    {{116, 200}, "lowerLeftZone"},
        {{132, 236}, "lowerLeftZone"},       {{133, 236}, "lowerRightZone"},    {{60, 172}, "lowerLeftZone"},
        {{184, 172}, "lowerRightZone"},       {{100, 260}, "target"},     {{300, 190}, "storyLine"},
        {{400, 100}, "portrait"},      {{270, 60}, "sword"},     {{300, 5}, "instruction"},
        {{500, 250}, "backButton"},   {{365, 250}, "storyLine"},
    };
    for (const auto& h : hits) {
        QWidget* w = training->childAt(h.at);
        EXPECT_EQ(w ? w->objectName().toStdString() : "none", h.control) << h.at.x() << "," << h.at.y();
    }
    button("againButton")->show();
    EXPECT_EQ(training->childAt(365, 250), button("againButton"));

    // Enlarging the window uncovers the special technique below the
    // background, which keeps its size.
    EXPECT_EQ(training->childAt(10, 272), image("background"));
    training->resize(541, 329);
    EXPECT_EQ(training->childAt(10, 300), button("techniqueButton"));
    EXPECT_EQ(training->childAt(144, 328), button("techniqueButton"));
    EXPECT_EQ(image("background")->size(), QSize(541, 273));
}

TEST_F(Training, theInstructionIsSizedToItsTextWhenShown)
{
    // In a larger font the text takes more than one line at its width.
    QLabel* instruction = label("instruction");
    QFont larger = instruction->font();
    larger.setPixelSize(26);
    instruction->setFont(larger);
    const QFontMetrics metrics(larger);
    const int lines = metrics.boundingRect(QRect(0, 0, 252, 1000), Qt::TextWordWrap, kInstruction).height();
    ASSERT_GT(lines, metrics.height()) << "the text wraps in this font";
    showScreen();
    EXPECT_EQ(instruction->pos(), QPoint(284, 0));
    EXPECT_EQ(instruction->width(), 252);
    // Every line shows, and no empty one below them.
    EXPECT_GE(instruction->height(), lines);
    EXPECT_LT(instruction->height(), lines + metrics.lineSpacing());
    training->close();
}

enum class Pointer { Mouse, Finger, Pen };

// The same strokes made with each kind of pointer: put down, moved on,
// lifted. The mouse has its buttons up throughout; a finger and a pen are in
// contact from the first point to the last.
class Strokes : public Training, public ::testing::WithParamInterface<Pointer> {
protected:
    enum class Step { Down, Move, Up };

    void step(Step step, QPoint at)
    {
        switch (GetParam()) {
        case Pointer::Mouse:
            if (step == Step::Down)
                sweep({at});
            else if (step == Step::Move)
                QTest::mouseMove(training, at);
            break;
        case Pointer::Finger: {
            auto touch = QTest::touchEvent(training, testTouchScreen());
            if (step == Step::Down)
                touch.press(0, at);
            else if (step == Step::Move)
                touch.move(0, at);
            else
                touch.release(0, at);
            break;
        }
        case Pointer::Pen: {
            const QEvent::Type types[] = {QEvent::TabletPress, QEvent::TabletMove, QEvent::TabletRelease};
            const Qt::MouseButton changed = step == Step::Move ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = step == Step::Up ? Qt::NoButton : Qt::LeftButton;
            EXPECT_TRUE(penEvent(training, types[int(step)], at, changed, held)) << "taken, not left to the mouse";
            break;
        }
        }
    }
};

TEST_P(Strokes, overTheZonesAreCutsWithTheirSound)
{
    showScreen();
    const struct {
        const char* stroke;
        std::vector<QPoint> path;
        int ticksBeforeLast; // ticks before the last point is reached
        int cuts;
        const char* cutPicture;
    } strokes[] = {
        {"upper left to lower right", {kInUpperLeft, kInLowerRight}, 0, 1, "cutDownRight"},
        {"upper right to lower left", {kInUpperRight, kInLowerLeft}, 0, 1, "cutDownLeft"},
        {"into the right column beside the picture", {kInUpperLeft, {184, 236}}, 0, 1, "cutDownRight"},
        {"into the left column beside the picture", {kInUpperRight, {60, 172}}, 0, 1, "cutDownLeft"},
        {"from the upper overlap, which is the upper-right zone's", {{122, 60}, kInLowerRight}, 0, 0, nullptr},
        {"into the lower overlap, which is the lower-left zone's", {kInUpperLeft, {124, 200}}, 0, 0, nullptr},
        {"reverse", {kInLowerRight, kInUpperLeft}, 0, 0, nullptr},
        {"from above the zones, in time on the 10th tick", {{90, 12}, kInUpperLeft, kInLowerRight}, 9, 1, "cutDownRight"},
        {"too slow: after the 10th tick", {kInUpperLeft, kInLowerRight}, 10, 0, nullptr},
        {"through the other start zone", {kInUpperLeft, kInUpperRight, kInLowerRight}, 0, 0, nullptr},
    };
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.stroke);
        progress.cutCount = 0;
        effects.played.clear();
        step(Step::Down, s.path.front());
        for (size_t i = 1; i < s.path.size(); ++i) {
            if (i + 1 == s.path.size())
                ticks(s.ticksBeforeLast);
            step(Step::Move, s.path[i]);
        }
        step(Step::Up, s.path.back());
        ticks(1);
        EXPECT_EQ(progress.cutCount, s.cuts);
        EXPECT_EQ(effects.played, std::vector<Effect>(s.cuts, Effect::Cut)) << "the cut sound";
        if (s.cutPicture) {
            EXPECT_TRUE(image(s.cutPicture)->isVisible());
        }
        ticks(12); // back to rest for the next stroke
        EXPECT_TRUE(image("cutDownRight")->isHidden() && image("cutDownLeft")->isHidden());
    }
}

std::string pointerName(const ::testing::TestParamInfo<Pointer>& info)
{
    const char* const names[] = {"Mouse", "Finger", "Pen"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryPointer, Strokes,
                         ::testing::Values(Pointer::Mouse, Pointer::Finger, Pointer::Pen), pointerName);

// Each finger hands its positions to the same zones as they arrive, so two
// fingers make what one pointer visiting the same zones in that order makes.
TEST_F(Training, fingersTogetherSweepTheZonesAsOnePointer)
{
    showScreen();
    auto fingers = QTest::touchEvent(training, testTouchScreen(), false);
    // Both diagonals at once: the second start zone disarms the first
    // finger's stroke, as crossing it with the pointer would.
    fingers.press(0, kInUpperLeft).commit();
    fingers.stationary(0).press(1, kInUpperRight).commit();
    fingers.move(0, kInLowerRight).stationary(1).commit();
    fingers.stationary(0).move(1, kInLowerLeft).commit();
    fingers.release(0, kInLowerRight).release(1, kInLowerLeft).commit();
    ticks(1);
    EXPECT_EQ(progress.cutCount, 1);
    EXPECT_TRUE(image("cutDownLeft")->isVisible());
    EXPECT_FALSE(image("cutDownRight")->isVisible());
    ticks(12);

    // A finger resting in a start zone reports nothing while another cuts.
    fingers.press(1, kInUpperRight).commit();
    fingers.stationary(1).press(0, kInUpperLeft).commit();
    fingers.move(0, kInLowerRight).stationary(1).commit();
    ticks(1);
    EXPECT_EQ(progress.cutCount, 2);
    EXPECT_TRUE(image("cutDownRight")->isVisible());
    fingers.release(0, kInLowerRight).release(1, kInUpperRight).commit();
}

// Qt makes a mouse click of a touch that lands on a button.
TEST_F(Training, aTapPressesTheButtonUnderIt)
{
    showScreen();
    QSignalSpy closed(training, &TrainingScreen::closed);
    tap(button("backButton"));
    EXPECT_FALSE(training->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

// A tap on a button is a mouse click that Qt makes of the finger. The
// finger's next stroke is a stroke again, the first of the new stage too.
TEST_F(Training, aFingersStrokeRightAfterItsTapOnAButtonIsACut)
{
    progress.cutCount = 319;
    showScreen();
    cutDownRight();
    ticks(12);
    ASSERT_TRUE(button("againButton")->isVisible());
    effects.played.clear();
    tap(button("againButton"));
    ASSERT_FALSE(button("againButton")->isVisible()) << "the tap started the second stage";
    auto touch = [this] { return QTest::touchEvent(training, testTouchScreen()); };
    touch().press(0, kInUpperLeft);
    touch().move(0, kInLowerRight);
    touch().release(0, kInLowerRight);
    ticks(1);
    EXPECT_EQ(progress.cutCount, 1);
    EXPECT_EQ(effects.played, std::vector<Effect>{Effect::Cut});
}

// A pen that comes down on a button is the button's until it is lifted: Qt
// makes a mouse of it, which presses the button.
TEST_F(Training, aPenOnAButtonIsLeftToTheMouseQtMakesOfIt)
{
    showScreen();
    // Whether the screen took each event of a stroke in contact.
    auto penStroke = [this](std::initializer_list<QPoint> path) {
        std::vector<bool> taken;
        const QPoint* p = path.begin();
        taken.push_back(penEvent(training, QEvent::TabletPress, *p, Qt::LeftButton, Qt::LeftButton));
        while (++p != path.end())
            taken.push_back(penEvent(training, QEvent::TabletMove, *p, Qt::NoButton, Qt::LeftButton));
        taken.push_back(penEvent(training, QEvent::TabletRelease, *(p - 1), Qt::LeftButton, Qt::NoButton));
        return taken;
    };
    const QPoint onButton = button("backButton")->geometry().center();
    EXPECT_EQ(penStroke({onButton, kInUpperLeft, kInLowerRight}), std::vector<bool>(4, false));
    ticks(1);
    EXPECT_EQ(progress.cutCount, 0);
    EXPECT_FALSE(TrainingScreenPeer::detector(*training).state(StrokeKind::DownRight).armed);

    // Hovering, it is the mouse pointer with its buttons up.
    EXPECT_FALSE(penEvent(training, QEvent::TabletMove, kInUpperLeft, Qt::NoButton, Qt::NoButton));

    // The next stroke in contact is the screen's again.
    EXPECT_EQ(penStroke({kInUpperLeft, kInLowerRight}), std::vector<bool>(3, true));
    ticks(1);
    EXPECT_EQ(progress.cutCount, 1);
}

TEST_F(Training, onlyTheLeftButtonHoldsThePointerForTheZonePressed)
{
    showScreen();
    // Pressed in the upper-left zone, dragged over the upper-right one into
    // the lower-left one.
    auto drag = [this](Qt::MouseButton button) {
        QTest::mouseMove(training, kAway);
        QTest::mousePress(training, button, Qt::NoModifier, kInUpperLeft);
        QTest::mouseMove(training, kInUpperRight);
        QTest::mouseMove(training, kInLowerLeft);
        QTest::mouseRelease(training, button, Qt::NoModifier, kInLowerLeft);
    };
    drag(Qt::LeftButton);
    ticks(1);
    EXPECT_EQ(progress.cutCount, 0) << "a left drag reports only the zone pressed";
    EXPECT_FALSE(TrainingScreenPeer::detector(*training).state(StrokeKind::DownLeft).armed);
    ticks(12);

    drag(Qt::RightButton);
    ticks(1);
    EXPECT_EQ(progress.cutCount, 1) << "a right drag reaches every zone it crosses";
}

TEST_F(Training, cutPictureShowsForTwoTicksAndItsHideComesBeforeTheNextCut)
{
    showScreen();
    cutDownRight();
    EXPECT_EQ(progress.cutCount, 1);
    EXPECT_TRUE(image("cutDownRight")->isVisible());
    ticks(1);
    EXPECT_TRUE(image("cutDownRight")->isVisible());
    ticks(1);
    EXPECT_FALSE(image("cutDownRight")->isVisible());

    // A tick that finds the count at rest hides, then a pending end cuts:
    // the new cut's picture is up afterwards.
    cutDownRight();
    ticks(1);
    over("upperLeftZone");
    over("lowerRightZone");
    ticks(1);
    EXPECT_EQ(progress.cutCount, 3);
    EXPECT_TRUE(image("cutDownRight")->isVisible());
}

TEST_F(Training, cutsReachTheirMilestones)
{
    const struct {
        int countBefore;
        const char* missing;
        QString message;
        const char* portrait;
        const char* sword;
    } cases[] = {
        {9, nullptr, QStringLiteral("やあ！！"), "char0.bmp", "ken0.bmp"},
        {12, nullptr, kInstruction, "char0.bmp", "ken0.bmp"}, // no row: nothing changes
        {109, nullptr, QStringLiteral("負けられぬっ････"), "char1.bmp", "ken0.bmp"},
        {109, "char1.bmp", QStringLiteral("負けられぬっ････"), "char0.bmp", "ken0.bmp"},
        {139, nullptr, QStringLiteral("名刀「風林火山」がパワーアップした！"), "char0.bmp", "ken2.bmp"},
        {184, nullptr, QString(), "char0.bmp", "ken0.bmp"},
        {29, nullptr, QStringLiteral("ダルケンはソードマスター・ラーラの言葉を思い出した。\n「心を無にせよ！」"), "char0.bmp", "ken0.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countBefore);
        if (c.missing)
            QFile::remove(cgFile(c.missing));
        progress.cutCount = c.countBefore;
        showScreen();
        cutDownRight();
        EXPECT_EQ(progress.cutCount, c.countBefore + 1);
        EXPECT_EQ(text(label("storyLine")), c.message);
        EXPECT_EQ(shown(image("portrait")), c.portrait);
        EXPECT_EQ(shown(image("sword")), c.sword);
        // A screen reader names the pictures shown, also where one failed.
        const std::map<std::string, QString> names = {
            {"char0.bmp", QStringLiteral("ダルケン")},
            {"char1.bmp", QStringLiteral("歯を食いしばるダルケン")},
            {"ken0.bmp", QStringLiteral("名刀・風林火山")},
            {"ken2.bmp", QStringLiteral("風をまとう風林火山")},
        };
        EXPECT_EQ(nameOf(image("portrait")), names.at(c.portrait));
        EXPECT_EQ(nameOf(image("sword")), names.at(c.sword));
        EXPECT_TRUE(image("cutDownRight")->isVisible());
        EXPECT_EQ(progress.stage, 0);
        training->close();
        ticks(12);
    }
}

TEST_F(Training, the320thCutCompletesTheStageAndStopsTheStrokes)
{
    const struct {
        int stage;
        int stageAfter;
        bool againShown;
    } cases[] = {{0, 100, true}, {100, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        progress.stage = c.stage;
        progress.cutCount = 319;
        showScreen();
        button("againButton")->hide();
        over("upperRightZone");
        over("lowerLeftZone");
        ticks(1);
        EXPECT_EQ(progress.cutCount, 320);
        EXPECT_EQ(progress.stage, c.stageAfter);
        EXPECT_EQ(button("againButton")->isVisible(), c.againShown);
        EXPECT_EQ(text(label("storyLine")), kFinalCut);
        EXPECT_FALSE(image("target")->isVisible());
        EXPECT_FALSE(image("cutDownRight")->isVisible());
        EXPECT_TRUE(image("completedTarget")->isVisible());
        // The completing stroke's cut picture stays, beneath the completion.
        EXPECT_TRUE(image("cutDownLeft")->isVisible());
        EXPECT_EQ(training->childAt(100, 150), image("completedTarget"));

        cutDownRight();
        over("upperRightZone");
        over("lowerLeftZone");
        ticks(15);
        EXPECT_EQ(progress.cutCount, 320);
        EXPECT_TRUE(image("cutDownLeft")->isVisible());
        training->close();
    }
}

TEST_F(Training, eachShowingPlacesTheScreenAndPreparesItsStage)
{
    const struct {
        const char* situation;
        int count;
        int stage;
        QPoint title;
        int countAfter;
        bool kiShown;
        bool ki2Shown;
        QString message;
        const char* target;
        const char* completion;
        bool strokesCount;
    } cases[] = {
        {"first stage, fresh", 0, 0, {300, 200}, 0, true, false, kInstruction, "ki.bmp", "ki2.bmp", true},
        {"first stage, under way", 150, 0, {0, 24}, 150, true, false, kInstruction, "ki.bmp", "ki2.bmp", true},
        {"training over", 320, 0, {40, 30}, 320, false, true, kNoMore, "ki.bmp", "ki2.bmp", false},
        {"first stage just completed", 320, 100, {500, 400}, 0, false, true, kSecondStageCall, "ki3.bmp", "ki4.bmp", false},
        {"second stage, under way", 57, 100, {630, 60}, 57, true, false, kSecondStageCall, "ki3.bmp", "ki4.bmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Left behind by an earlier showing: a completed stage, later pictures.
        image("target")->hide();
        image("completedTarget")->show();
        image("portrait")->loadFromFile(cgFile("char2.bmp").toStdString());
        image("sword")->loadFromFile(cgFile("ken6.bmp").toStdString());

        progress.cutCount = c.count;
        progress.stage = c.stage;
        title.move(c.title);
        showScreen();
        EXPECT_EQ(training->pos(), c.title - QPoint(0, 24));
        EXPECT_EQ(progress.cutCount, c.countAfter);
        EXPECT_EQ(image("target")->isVisible(), c.kiShown);
        EXPECT_EQ(image("completedTarget")->isVisible(), c.ki2Shown);
        EXPECT_EQ(text(label("storyLine")), c.message);
        EXPECT_EQ(shown(image("target")), c.target);
        EXPECT_EQ(shown(image("completedTarget")), c.completion);
        EXPECT_EQ(shown(image("portrait")), "char0.bmp");
        EXPECT_EQ(shown(image("sword")), "ken0.bmp");
        EXPECT_FALSE(button("againButton")->isVisible());

        cutDownRight();
        EXPECT_EQ(progress.cutCount, c.countAfter + (c.strokesCount ? 1 : 0));
        training->close();
        ticks(12);
    }
}

TEST_F(Training, theShowingAfterReachingTheSecondStageStartsIt)
{
    progress.cutCount = 320;
    progress.stage = 100;
    showScreen();
    EXPECT_TRUE(image("completedTarget")->isVisible());
    training->close();
    showScreen();
    EXPECT_TRUE(image("target")->isVisible());
    EXPECT_FALSE(image("completedTarget")->isVisible());
    cutDownRight();
    EXPECT_EQ(progress.cutCount, 1);
}

TEST_F(Training, aPictureThatFailsEndsTheLoadOfTheSetSilently)
{
    const struct {
        const char* broken;
        bool notABitmap; // otherwise missing
        int stage;
        const char* expected[6]; // files shown: target, completion, both cuts, portrait, sword
        QString message;
    } cases[] = {
        {"ki3.bmp", false, 100, {"ki.bmp", "ki2.bmp", "ci.bmp", "ci2.bmp", "char3.bmp", "ken5.bmp"}, kSecondStageCall},
        {"ci4.bmp", true, 100, {"ki3.bmp", "ki4.bmp", "ci3.bmp", "ci2.bmp", "char3.bmp", "ken5.bmp"}, kSecondStageCall},
        {"ken0.bmp", false, 0, {"ki.bmp", "ki2.bmp", "ci.bmp", "ci2.bmp", "char0.bmp", "ken5.bmp"}, kInstruction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken);
        progress.stage = 0;
        showScreen();
        training->close();
        image("portrait")->loadFromFile(cgFile("char3.bmp").toStdString());
        image("sword")->loadFromFile(cgFile("ken5.bmp").toStdString());

        const QString file = cgFile(c.broken);
        QFile::remove(file);
        if (c.notABitmap) {
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(file, "PNG"));
        }
        progress.stage = c.stage;
        showScreen();
        const ImageControl* controls[] = {image("target"), image("completedTarget"), image("cutDownRight"), image("cutDownLeft"), image("portrait"), image("sword")};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(controls[i]), c.expected[i]) << i;
        EXPECT_EQ(text(label("storyLine")), c.message);
        training->close();

        // Put the file back for the next case.
        QFile::remove(file);
        const auto at = std::find_if(std::begin(kPictureFiles), std::end(kPictureFiles),
                                     [&](const char* n) { return qstrcmp(n, c.broken) == 0; });
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colourOf(int(at - std::begin(kPictureFiles))));
        ASSERT_TRUE(image.save(file, "BMP"));
    }
}

TEST_F(Training, withoutItsBackgroundTheScreenStillComesUp)
{
    QFile::remove(cgFile("bak.bmp"));
    TrainingScreen screen(progress, effects, game.folder());
    EXPECT_EQ(shown(child<ImageControl>(&screen, "background")), "none");
    EXPECT_EQ(shown(image("background")), "bak.bmp");
}

TEST_F(Training, theSpecialTechniqueCompletesTheStageAtOnce)
{
    const struct {
        int count;
        int stage;
        bool againBefore;
        int presses;
        int stageAfter;
        bool againAfter;
    } cases[] = {
        {5, 0, false, 1, 100, true},
        {57, 100, false, 1, 0, false},
        {57, 100, true, 1, 0, true}, // the second stage leaves again as it was
        {0, 0, false, 2, 0, true},   // used twice, the stage toggles twice
        {320, 0, false, 1, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.stage << " x" << c.presses);
        progress.cutCount = c.count;
        progress.stage = c.stage;
        showScreen();
        image("portrait")->loadFromFile(cgFile("char2.bmp").toStdString());
        button("againButton")->setVisible(c.againBefore);
        for (int i = 0; i < c.presses; ++i)
            button("techniqueButton")->click();
        EXPECT_EQ(progress.cutCount, 320);
        EXPECT_EQ(progress.stage, c.stageAfter);
        EXPECT_EQ(button("againButton")->isVisible(), c.againAfter);
        EXPECT_TRUE(image("completedTarget")->isVisible());
        EXPECT_FALSE(image("target")->isVisible());
        EXPECT_EQ(text(label("storyLine")), kFinalCut);
        EXPECT_EQ(shown(image("portrait")), "char2.bmp"); // skipped rows leave no trace
        training->close();
    }
}

// The view a screen reader has: the pictures by what they show, the story
// line and the buttons, the count in the window's description; neither the
// invisible zones nor the background, nor the instruction while the story
// line reads the same.
TEST_F(Training, aScreenReaderSeesWhatTheScreenShows)
{
    progress.cutCount = 109;
    showScreen();
    QAccessibleInterface* window = viewOf(training);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("修行"));
    auto children = [window] {
        std::string names;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            names += child->object()->objectName().toStdString() + " ";
            EXPECT_EQ(window->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), window);
        }
        return names;
    };
    EXPECT_EQ(children(), "target cutDownRight cutDownLeft completedTarget storyLine portrait sword "
                          "backButton techniqueButton againButton ");
    // Over a zone, the screen reader finds the target beneath it.
    const QPoint overZone = training->mapToGlobal(kInUpperLeft);
    EXPECT_EQ(window->childAt(overZone.x(), overZone.y()), viewOf(image("target")));
    // Qt sends no event of a view that is not valid: the zones and the
    // background never tell a screen reader that they show.
    for (const char* hidden : {"upperLeftZone", "lowerRightZone", "lowerLeftZone", "upperRightZone"})
        EXPECT_FALSE(viewOf(child<HitZoneControl>(training, hidden))->isValid()) << hidden;
    EXPECT_FALSE(viewOf(image("background"))->isValid());

    const struct {
        const char* picture;
        QString name;
        bool shownAtFirst;
    } pictures[] = {
        {"target", QStringLiteral("的"), true},
        {"cutDownRight", QStringLiteral("斬られた的"), false},
        {"cutDownLeft", QStringLiteral("斬られた的"), false},
        {"completedTarget", QStringLiteral("的（修行完了）"), false},
        {"portrait", QStringLiteral("ダルケン"), true},
        {"sword", QStringLiteral("名刀・風林火山"), true},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.picture);
        EXPECT_EQ(viewOf(image(p.picture))->role(), QAccessible::Graphic);
        EXPECT_EQ(nameOf(image(p.picture)), p.name);
        EXPECT_EQ(viewOf(image(p.picture))->state().invisible, !p.shownAtFirst);
    }
    EXPECT_EQ(window->text(QAccessible::Description), QStringLiteral("斬った数：109／320"));

    cutDownRight();
    EXPECT_EQ(children(), "target cutDownRight cutDownLeft completedTarget storyLine instruction portrait sword "
                          "backButton techniqueButton againButton ");
    EXPECT_EQ(nameOf(label("storyLine")), QStringLiteral("負けられぬっ････"));
    EXPECT_EQ(nameOf(image("portrait")), QStringLiteral("歯を食いしばるダルケン"));
    EXPECT_EQ(window->text(QAccessible::Description), QStringLiteral("斬った数：110／320"));

    // Completed: the completion picture is the one shown.
    button("techniqueButton")->click();
    EXPECT_TRUE(viewOf(image("target"))->state().invisible);
    EXPECT_FALSE(viewOf(image("completedTarget"))->state().invisible);
    EXPECT_EQ(window->text(QAccessible::Description), QStringLiteral("斬った数：320／320"));
    training->close();

    // The next showing starts the second stage from nothing.
    showScreen();
    EXPECT_EQ(window->text(QAccessible::Description), QStringLiteral("斬った数：0／320"));
    training->close();
}

TEST_F(Training, aCutAsksForTheCutSoundAndTheTechniqueForTheThunder)
{
    showScreen();
    cutDownRight();
    ASSERT_EQ(progress.cutCount, 1);
    EXPECT_EQ(effects.played, std::vector{Effect::Cut});
    button("techniqueButton")->click();
    EXPECT_EQ(effects.played, (std::vector{Effect::Cut, Effect::Thunder}));
}

// Cuts faster than their sounds can follow are all counted; only the sound
// stays bounded. A five-second cut sound makes every cut after the first
// wait more than a second, however slowly the test runs.
TEST_F(Training, quickCutsAreAllCountedWhileTheirSoundsAreNot)
{
    using namespace wavebytes;
    writeFile(game.path("dat/1.wav"),
              pcmWave(Format{}, 5 * 44100, [](std::size_t i, int) { return static_cast<int>(i % 2000); }));
    GameSound sound(game.folder(), GameSound::Device::Opened);
    rebuildWith(sound.effects());
    showScreen();
    cutDownRight();
    const WaveHandle firstCutsWave = SoundEffectsPeer::keptWave(sound.effects(), Effect::Cut);
    ASSERT_NE(firstCutsWave, nullptr);
    for (int i = 1; i < 10; ++i) {
        ticks(12);
        cutDownRight();
    }
    EXPECT_EQ(progress.cutCount, 10);
    EXPECT_EQ(SoundEffectsPeer::keptWave(sound.effects(), Effect::Cut), firstCutsWave);
    EXPECT_EQ(SoundEffectsPeer::retiredCount(sound.effects()), 0u);
    screen.reset();
}

TEST_F(Training, onceMoreStartsTheSecondStageOrOnlyHidesItself)
{
    showScreen();
    button("techniqueButton")->click();
    ASSERT_EQ(progress.stage, 100);
    ASSERT_TRUE(button("againButton")->isVisible());
    image("portrait")->loadFromFile(cgFile("char4.bmp").toStdString());
    button("againButton")->click();
    EXPECT_EQ(progress.cutCount, 0);
    EXPECT_TRUE(image("target")->isVisible());
    EXPECT_FALSE(image("completedTarget")->isVisible());
    EXPECT_FALSE(button("againButton")->isVisible());
    EXPECT_EQ(shown(image("target")), "ki3.bmp");
    EXPECT_EQ(shown(image("cutDownLeft")), "ci4.bmp");
    EXPECT_EQ(shown(image("portrait")), "char0.bmp");
    EXPECT_EQ(text(label("storyLine")), kSecondStageCall);
    cutDownRight();
    EXPECT_EQ(progress.cutCount, 1);

    // After the technique toggled the stage back, the button only goes away.
    button("techniqueButton")->click(); // second stage complete: stage 0
    button("techniqueButton")->click(); // first stage complete again: stage 100
    button("techniqueButton")->click(); // and back to 0, again still shown
    ASSERT_EQ(progress.stage, 0);
    ASSERT_TRUE(button("againButton")->isVisible());
    button("againButton")->click();
    EXPECT_FALSE(button("againButton")->isVisible());
    EXPECT_EQ(progress.cutCount, 320);
    EXPECT_TRUE(image("completedTarget")->isVisible());
    EXPECT_EQ(text(label("storyLine")), kFinalCut);
}

TEST_F(Training, everyCloseHidesTheScreenAndSaysSoOnce)
{
    const struct {
        const char* way;
        std::function<void()> close;
        TrainingScreen::Leaving how;
    } ways[] = {
        {"旅に戻る", [this] { button("backButton")->click(); }, TrainingScreen::Leaving::BackToTitle},
        {"close box", [this] { training->close(); }, TrainingScreen::Leaving::WindowClosed},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        showScreen();
        button("againButton")->show();
        QPointer<TrainingScreen> alive(training);
        QSignalSpy closed(training, &TrainingScreen::closed);
        w.close();
        ASSERT_TRUE(alive);
        EXPECT_FALSE(training->isVisible());
        ASSERT_EQ(closed.count(), 1);
        EXPECT_EQ(closed.at(0).at(0).value<TrainingScreen::Leaving>(), w.how);
        // Hidden, not destroyed: the controls keep their state.
        showScreen();
        EXPECT_TRUE(button("againButton")->isVisible());
        training->close();
    }

    showScreen();
    QTest::keyClick(training, Qt::Key_Escape);
    EXPECT_TRUE(training->isVisible()) << "there is no cancel button";
}

TEST_F(Training, showModalRunsUntilTheScreenIsClosed)
{
    progress.cutCount = 40;
    title.move(120, 90);
    QSignalSpy closed(training, &TrainingScreen::closed);
    bool sawIt = false;
    QTimer::singleShot(0, training, [&] {
        sawIt = training->isVisible() && training->isModal() && text(label("storyLine")) == kInstruction &&
                training->pos() == QPoint(120, 66);
        button("backButton")->click();
    });
    // Should the screen not close, end the modal loop rather than hang.
    QTimer::singleShot(5000, training, [this] { training->done(0); });
    training->showModal();
    EXPECT_TRUE(sawIt);
    EXPECT_FALSE(training->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(Training, steadyTicksJudgeStrokesFromCreationAlsoWhileHidden)
{
    // The screen's own ticks on the steady clock, as in the game. The waits
    // are long only so that a busy machine still gets there; a hang runs out.
    constexpr int kAnyTime = 60000;
    TrainingScreen screen(progress, effects, game.folder());
    emit child<HitZoneControl>(&screen, "upperLeftZone")->pointerMoved();
    ASSERT_TRUE(TrainingScreenPeer::detector(screen).state(StrokeKind::DownRight).armed);
    QTRY_VERIFY_WITH_TIMEOUT(!TrainingScreenPeer::detector(screen).state(StrokeKind::DownRight).armed, kAnyTime);
    EXPECT_EQ(progress.cutCount, 0);

    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // A stroke counts only when its end comes within a tenth of a second
    // of real time; a busy machine may hold this thread longer between two
    // moves. Such a stroke is too slow and counts nothing: try again.
    const auto downLeftArmed = [&] { return TrainingScreenPeer::detector(screen).state(StrokeKind::DownLeft).armed; };
    for (int tries = 0; progress.cutCount == 0 && tries < 100; ++tries) {
        QTest::mouseMove(&screen, kAway);
        QTest::mouseMove(&screen, kInUpperRight);
        QTest::mouseMove(&screen, kInLowerLeft);
        QTRY_VERIFY_WITH_TIMEOUT(progress.cutCount > 0 || !downLeftArmed(), kAnyTime);
    }
    EXPECT_EQ(progress.cutCount, 1);
    QTRY_VERIFY_WITH_TIMEOUT(child<ImageControl>(&screen, "cutDownLeft")->isHidden(), kAnyTime);
    screen.close();
}

TEST_F(Training, theSoundGetsReadyWhenACutOrTheThunderMayCome)
{
    const struct {
        const char* what;
        std::function<void()> step;
        std::vector<Effect> expected; // said by this step
    } steps[] = {
        {"the screen shown", [this] { training->show(); }, {Effect::Cut}},
        {"a stroke armed", [this] { over("upperLeftZone"); }, {Effect::Cut}},
        {"its start zone again", [this] { over("upperLeftZone"); }, {}},
        {"its end zone", [this] { over("lowerRightZone"); }, {}},
        {"the other stroke armed", [this] { over("upperRightZone"); }, {Effect::Cut}},
        {"the technique's button pressed, not yet let go",
         [this] { QTest::mousePress(button("techniqueButton"), Qt::LeftButton); }, {Effect::Thunder}},
        {"and let go", [this] { QTest::mouseRelease(button("techniqueButton"), Qt::LeftButton); }, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        effects.expected.clear();
        s.step();
        EXPECT_EQ(effects.expected, s.expected);
    }
    EXPECT_EQ(effects.played, std::vector{Effect::Thunder}) << "the thunder at the click";
    training->close();
}

// One screen on a clock of its own, driven by a script; its state is
// written down after every step and every millisecond. Steps: a b c d the
// pointer over the upper-left, lower-right, lower-left and upper-right
// zones; show, close, again (もう一回), tech (the technique); a number:
// that many milliseconds pass.
class TimedRun {
public:
    TimedRun(const GameFolder& folder, FakeTicks::Mode mode, int count, int stage)
        : clock_(mode), screen_(progress_, effects_, folder, &clock_)
    {
        progress_.cutCount = count;
        progress_.stage = stage;
    }

    // The script starts `phase` after the screen was made.
    std::vector<std::string> run(const std::string& script, TickSource::Time phase)
    {
        clock_.advance(phase);
        const TickSource::Time begin = clock_.now();
        std::vector<std::string> states;
        auto note = [&](const std::string& after) {
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(clock_.now() - begin);
            states.push_back(std::to_string(us.count()) + " us, after " + after + ": " + state());
        };
        std::istringstream in(script);
        std::string step;
        while (in >> step) {
            if (std::isdigit(static_cast<unsigned char>(step[0]))) {
                for (int ms = std::stoi(step); ms > 0; --ms) {
                    clock_.advance(std::chrono::milliseconds(1));
                    note(step + " ms");
                }
                continue;
            }
            const char* const zones[] = {"upperLeftZone", "lowerRightZone", "lowerLeftZone", "upperRightZone"};
            if (step.size() == 1 && step[0] >= 'a' && step[0] <= 'd')
                emit child<HitZoneControl>(&screen_, zones[step[0] - 'a'])->pointerMoved();
            else if (step == "show")
                screen_.show();
            else if (step == "close")
                screen_.close();
            else if (step == "again")
                child<QPushButton>(&screen_, "againButton")->click();
            else if (step == "tech")
                child<QPushButton>(&screen_, "techniqueButton")->click();
            else
                ADD_FAILURE() << "no such step: " << step;
            note(step);
        }
        return states;
    }

    const FakeTicks& clock() const { return clock_; }

private:
    std::string state() const
    {
        std::ostringstream out;
        out << progress_.cutCount << "/" << progress_.stage;
        for (StrokeKind kind : {StrokeKind::DownRight, StrokeKind::DownLeft}) {
            const StrokeState& st = TrainingScreenPeer::detector(screen_).state(kind);
            out << " [" << st.armed << st.endReached << " " << st.ticks << "]";
        }
        for (const char* name : {"target", "cutDownRight", "cutDownLeft", "completedTarget"})
            out << " " << name << (child<ImageControl>(&screen_, name)->isHidden() ? "-" : "+");
        out << " again" << (child<QPushButton>(&screen_, "againButton")->isHidden() ? "-" : "+");
        out << " played " << effects_.played.size() << ", expected " << effects_.expected.size();
        return out.str();
    }

    Progress progress_;
    RecordedEffects effects_;
    FakeTicks clock_;
    TrainingScreen screen_;
};

// Strokes at every pace that matters, and every event that starts or ends
// a rest or a block; each ends in a long rest.
const struct {
    const char* what;
    int count;
    int stage;
    const char* script;
} kTimedStrokes[] = {
    {"a cut within a tick", 0, 0, "show 5 a 3 b 40"},
    {"the end zone about the tenth tick", 0, 0, "show 5 a 96 b 40"},
    {"the end zone about the eleventh tick", 0, 0, "show 5 a 103 b 40"},
    {"reverse", 0, 0, "show 5 b 20 a 130"},
    {"moving inside the start zone", 0, 0, "show a 40 a 30 a 35 b 30"},
    {"after a timeout the start zone arms again", 0, 0, "show a 120 a 4 b 30"},
    {"through the other start zone", 0, 0, "show a 5 d 5 b 150"},
    {"over the other stroke's end zone", 0, 0, "show a 2 c 2 b 30"},
    {"a cancelled stroke keeps its end", 0, 0, "show a 3 b d 30 a 30"},
    {"a second quick cut with the rest of the window", 0, 0, "show a 25 b 12 a 60 b 40"},
    {"both strokes in turn", 0, 0, "show d 3 c 2 a 4 b 40"},
    {"a cut, a long rest, another", 0, 0, "show a b 15 2000 d 6 c 40"},
    {"a stroke left armed times out while the screen is hidden", 0, 0, "show a 4 close 150 show b 30"},
    {"the 320th cut, a stroke while blocked, もう一回", 319, 0, "show d 4 c 60 a 3 b 60 again 45 a 4 b 40"},
    {"the second stage's 320th cut, then new showings", 319, 100, "show a 3 b 50 d c 30 close 20 show 40"},
    {"the technique during a stroke", 30, 0, "show a 20 tech b 40 again 30 a 2 b 40"},
    {"a showing after the first stage keeps the block, the next ends it", 319, 0,
     "show a b 30 close 5 show a b 40 close 5 show 30 a 3 b 40"},
};

// The ticks sleep while a tick could change nothing. The first tick after
// waking falls where it would have fallen had they never stopped, so every
// outcome is that of ticks that never stop, wherever the zones fall between
// two ticks.
TEST_F(Training, sleepingTicksGiveEveryOutcomeOfTicksThatNeverStop)
{
    constexpr int kPhases = 20; // half a millisecond apart, over one period
    for (const auto& s : kTimedStrokes)
        for (int phase = 0; phase < kPhases; ++phase) {
            SCOPED_TRACE(testing::Message() << s.what << ", " << phase * 500 << " us after a tick");
            const auto offset = std::chrono::microseconds(phase * 500);
            const std::string script = std::string(s.script) + " 3000";
            TimedRun always(game.folder(), FakeTicks::Mode::EveryPeriod, s.count, s.stage);
            TimedRun sleeping(game.folder(), FakeTicks::Mode::AsAsked, s.count, s.stage);
            const std::vector<std::string> expected = always.run(script, offset);
            const std::vector<std::string> got = sleeping.run(script, offset);

            const auto [e, g] = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
            if (e != expected.end() || g != got.end()) {
                ADD_FAILURE() << "never stopping: " << (e != expected.end() ? *e : "(end)")
                              << "\nsleeping:       " << (g != got.end() ? *g : "(end)");
                continue;
            }
            const FakeTicks& clock = sleeping.clock();
            EXPECT_FALSE(clock.tickPending()) << "asleep after a long rest";
            EXPECT_LT(clock.ticksGiven(), always.clock().ticksGiven() / 2);
            for (const FakeTicks::Request& r : clock.requests()) {
                ASSERT_EQ((r.at - clock.start()) % StrokeTicker::kPeriod, TickSource::Time::zero())
                    << "on the grid from the screen's creation";
                ASSERT_GT(r.at, r.askedAt);
                ASSERT_LE(r.at, r.askedAt + StrokeTicker::kPeriod) << "the next point of the grid";
            }
        }
}

} // namespace
