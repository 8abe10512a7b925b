#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ModalAnswer.h"
#include "GameFixture.h"
#include "WaveBytes.h"
#include "platform/ImageControl.h"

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

// A short, valid 16-bit mono PCM wave.
void writeWave(const QString& path)
{
    const int frames = 441;
    QByteArray b;
    auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    auto u16 = [&b](quint16 v) { b.append(char(v)); b.append(char(v >> 8)); };
    b.append("RIFF"); u32(36 + frames * 2); b.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
    b.append("data"); u32(frames * 2); b.append(QByteArray(frames * 2, '\x10'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Qt's touch screen for tests, one for the whole run.
QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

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

class Training : public GameFixture {
protected:
    void SetUp() override
    {
        for (int i = 0; i < int(std::size(kPictureFiles)); ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colourOf(i));
            image.setPixelColor(0, 7, QColor(255, 0, 255));
            ASSERT_TRUE(image.save(cgFile(kPictureFiles[i]), "BMP"));
        }
        createGame();
        *progress = Progress{};
        // Ticks come from the test, one at a time.
        training->downRightTimer->stop();
        training->downLeftTimer->stop();
    }

    QString cgFile(const char* name) const
    {
        return QString::fromStdString(game.path(std::string("cg/") + name));
    }
    QString datFile(const char* name) const
    {
        return QString::fromStdString(game.path(std::string("dat/") + name));
    }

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

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            training->judgeDownRight();
            training->judgeDownLeft();
        }
    }

    void cutDownRight()
    {
        training->upperLeftZoneMoved();
        training->lowerRightZoneMoved();
        training->judgeDownRight();
    }

};

TEST_F(Training, windowAndLayout)
{
    EXPECT_EQ(training->windowTitle(), QStringLiteral("修行"));
    EXPECT_EQ(training->size(), QSize(541, 273));
    EXPECT_TRUE(training->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(training->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(training->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(training->background->geometry(), QRect(0, 0, 541, 273));
    EXPECT_EQ(shown(training->background), "bak.bmp");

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
    training->againButton->show();
    EXPECT_EQ(training->childAt(365, 250), training->againButton);

    // Enlarging the window uncovers the special technique below the
    // background, which keeps its size.
    EXPECT_EQ(training->childAt(10, 272), training->background);
    training->resize(541, 329);
    EXPECT_EQ(training->childAt(10, 300), training->techniqueButton);
    EXPECT_EQ(training->childAt(144, 328), training->techniqueButton);
    EXPECT_EQ(training->background->size(), QSize(541, 273));
}

TEST_F(Training, theInstructionIsSizedToItsTextWhenShown)
{
    // In a larger font the text takes more than one line at its width.
    QFont larger = training->instruction->font();
    larger.setPixelSize(26);
    training->instruction->setFont(larger);
    showScreen();
    EXPECT_EQ(training->instruction->pos(), QPoint(284, 0));
    EXPECT_EQ(training->instruction->width(), 252);
    EXPECT_GT(training->instruction->height(), QFontMetrics(larger).height());
    EXPECT_EQ(training->instruction->height(), training->instruction->heightForWidth(252));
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
            auto touch = QTest::touchEvent(training, touchScreen());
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
    writeWave(datFile(kCutSound));
    showScreen();
    const struct {
        const char* stroke;
        std::vector<QPoint> path;
        int ticksBeforeLast; // timer ticks before the last point is reached
        int cuts;
        ImageControl* TrainingScreen::*cutPicture;
    } strokes[] = {
        {"upper left to lower right", {kInUpperLeft, kInLowerRight}, 0, 1, &TrainingScreen::cutDownRight},
        {"upper right to lower left", {kInUpperRight, kInLowerLeft}, 0, 1, &TrainingScreen::cutDownLeft},
        {"into the right column beside the picture", {kInUpperLeft, {184, 236}}, 0, 1, &TrainingScreen::cutDownRight},
        {"into the left column beside the picture", {kInUpperRight, {60, 172}}, 0, 1, &TrainingScreen::cutDownLeft},
        {"from the upper overlap, which is the upper-right zone's", {{122, 60}, kInLowerRight}, 0, 0, nullptr},
        {"into the lower overlap, which is the lower-left zone's", {kInUpperLeft, {124, 200}}, 0, 0, nullptr},
        {"reverse", {kInLowerRight, kInUpperLeft}, 0, 0, nullptr},
        {"from above the zones, in time on the 10th tick", {{90, 12}, kInUpperLeft, kInLowerRight}, 9, 1, &TrainingScreen::cutDownRight},
        {"too slow: after the 10th tick", {kInUpperLeft, kInLowerRight}, 10, 0, nullptr},
        {"through the other start zone", {kInUpperLeft, kInUpperRight, kInLowerRight}, 0, 0, nullptr},
    };
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.stroke);
        progress->cutCount = 0;
        const WaveHandle soundBefore = screens.game->sound().lastWave();
        step(Step::Down, s.path.front());
        for (size_t i = 1; i < s.path.size(); ++i) {
            if (i + 1 == s.path.size())
                ticks(s.ticksBeforeLast);
            step(Step::Move, s.path[i]);
        }
        step(Step::Up, s.path.back());
        ticks(1);
        EXPECT_EQ(progress->cutCount, s.cuts);
        EXPECT_EQ(screens.game->sound().lastWave() != soundBefore, s.cuts == 1) << "the cut sound";
        if (s.cutPicture) {
            EXPECT_TRUE((training->*s.cutPicture)->isVisible());
        }
        ticks(12); // back to rest for the next stroke
        EXPECT_TRUE(training->cutDownRight->isHidden() && training->cutDownLeft->isHidden());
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
    auto fingers = QTest::touchEvent(training, touchScreen(), false);
    // Both diagonals at once: the second start zone disarms the first
    // finger's stroke, as crossing it with the pointer would.
    fingers.press(0, kInUpperLeft).commit();
    fingers.stationary(0).press(1, kInUpperRight).commit();
    fingers.move(0, kInLowerRight).stationary(1).commit();
    fingers.stationary(0).move(1, kInLowerLeft).commit();
    fingers.release(0, kInLowerRight).release(1, kInLowerLeft).commit();
    ticks(1);
    EXPECT_EQ(progress->cutCount, 1);
    EXPECT_TRUE(training->cutDownLeft->isVisible());
    EXPECT_FALSE(training->cutDownRight->isVisible());
    ticks(12);

    // A finger resting in a start zone reports nothing while another cuts.
    fingers.press(1, kInUpperRight).commit();
    fingers.stationary(1).press(0, kInUpperLeft).commit();
    fingers.move(0, kInLowerRight).stationary(1).commit();
    ticks(1);
    EXPECT_EQ(progress->cutCount, 2);
    EXPECT_TRUE(training->cutDownRight->isVisible());
    fingers.release(0, kInLowerRight).release(1, kInUpperRight).commit();
}

// Qt makes a mouse click of a touch that lands on a button, here as on the
// title screen and its boxes.
TEST_F(Training, aTapPressesTheButtonUnderIt)
{
    auto tap = [](QWidget* control) {
        const QPoint centre = control->rect().center();
        QTest::touchEvent(control->window(), touchScreen()).press(0, centre, control);
        QTest::touchEvent(control->window(), touchScreen()).release(0, centre, control);
    };
    title->hide();
    showScreen();
    tap(training->backButton);
    EXPECT_FALSE(training->isVisible());
    ASSERT_TRUE(title->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));

    progress->cutCount = 50;
    ModalAnswerer boxes;
    boxes.then([&tap](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("はい(&Y)"))
                tap(b);
    });
    tap(title->findChild<QPushButton*>(QStringLiteral("resetButton")));
    EXPECT_EQ(boxes.pending(), 0u);
    EXPECT_EQ(progress->cutCount, 0) << "はい was tapped";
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
    const QPoint onButton = training->backButton->geometry().center();
    EXPECT_EQ(penStroke({onButton, kInUpperLeft, kInLowerRight}), std::vector<bool>(4, false));
    ticks(1);
    EXPECT_EQ(progress->cutCount, 0);
    EXPECT_FALSE(training->detector().state(StrokeKind::DownRight).armed);

    // Hovering, it is the mouse pointer with its buttons up.
    EXPECT_FALSE(penEvent(training, QEvent::TabletMove, kInUpperLeft, Qt::NoButton, Qt::NoButton));

    // The next stroke in contact is the screen's again.
    EXPECT_EQ(penStroke({kInUpperLeft, kInLowerRight}), std::vector<bool>(3, true));
    ticks(1);
    EXPECT_EQ(progress->cutCount, 1);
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
    EXPECT_EQ(progress->cutCount, 0) << "a left drag reports only the zone pressed";
    EXPECT_FALSE(training->detector().state(StrokeKind::DownLeft).armed);
    ticks(12);

    drag(Qt::RightButton);
    ticks(1);
    EXPECT_EQ(progress->cutCount, 1) << "a right drag reaches every zone it crosses";
}

TEST_F(Training, cutPictureShowsForTwoTicksAndItsHideComesBeforeTheNextCut)
{
    showScreen();
    cutDownRight();
    EXPECT_EQ(progress->cutCount, 1);
    EXPECT_TRUE(training->cutDownRight->isVisible());
    training->judgeDownRight();
    EXPECT_TRUE(training->cutDownRight->isVisible());
    training->judgeDownRight();
    EXPECT_FALSE(training->cutDownRight->isVisible());

    // A tick that finds the count at rest hides, then a pending end cuts:
    // the new cut's picture is up afterwards.
    cutDownRight();
    training->judgeDownRight();
    training->upperLeftZoneMoved();
    training->lowerRightZoneMoved();
    training->judgeDownRight();
    EXPECT_EQ(progress->cutCount, 3);
    EXPECT_TRUE(training->cutDownRight->isVisible());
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
        progress->cutCount = c.countBefore;
        showScreen();
        cutDownRight();
        EXPECT_EQ(progress->cutCount, c.countBefore + 1);
        EXPECT_EQ(text(training->storyLine), c.message);
        EXPECT_EQ(shown(training->portrait), c.portrait);
        EXPECT_EQ(shown(training->sword), c.sword);
        EXPECT_TRUE(training->cutDownRight->isVisible());
        EXPECT_EQ(progress->stage, 0);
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
        progress->stage = c.stage;
        progress->cutCount = 319;
        showScreen();
        training->againButton->hide();
        training->upperRightZoneMoved();
        training->lowerLeftZoneMoved();
        training->judgeDownLeft();
        EXPECT_EQ(progress->cutCount, 320);
        EXPECT_EQ(progress->stage, c.stageAfter);
        EXPECT_EQ(training->againButton->isVisible(), c.againShown);
        EXPECT_EQ(text(training->storyLine), kFinalCut);
        EXPECT_FALSE(training->target->isVisible());
        EXPECT_FALSE(training->cutDownRight->isVisible());
        EXPECT_TRUE(training->completedTarget->isVisible());
        // The completing stroke's cut picture stays, beneath the completion.
        EXPECT_TRUE(training->cutDownLeft->isVisible());
        EXPECT_EQ(training->childAt(100, 150), training->completedTarget);

        cutDownRight();
        training->upperRightZoneMoved();
        training->lowerLeftZoneMoved();
        ticks(15);
        EXPECT_EQ(progress->cutCount, 320);
        EXPECT_TRUE(training->cutDownLeft->isVisible());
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
        training->target->hide();
        training->completedTarget->show();
        training->portrait->loadFromFile(cgFile("char2.bmp").toStdString());
        training->sword->loadFromFile(cgFile("ken6.bmp").toStdString());

        progress->cutCount = c.count;
        progress->stage = c.stage;
        title->move(c.title);
        showScreen();
        EXPECT_EQ(training->pos(), c.title - QPoint(0, 24));
        EXPECT_EQ(progress->cutCount, c.countAfter);
        EXPECT_EQ(training->target->isVisible(), c.kiShown);
        EXPECT_EQ(training->completedTarget->isVisible(), c.ki2Shown);
        EXPECT_EQ(text(training->storyLine), c.message);
        EXPECT_EQ(shown(training->target), c.target);
        EXPECT_EQ(shown(training->completedTarget), c.completion);
        EXPECT_EQ(shown(training->portrait), "char0.bmp");
        EXPECT_EQ(shown(training->sword), "ken0.bmp");
        EXPECT_FALSE(training->againButton->isVisible());

        cutDownRight();
        EXPECT_EQ(progress->cutCount, c.countAfter + (c.strokesCount ? 1 : 0));
        training->close();
        ticks(12);
    }
}

TEST_F(Training, theShowingAfterReachingTheSecondStageStartsIt)
{
    progress->cutCount = 320;
    progress->stage = 100;
    showScreen();
    EXPECT_TRUE(training->completedTarget->isVisible());
    training->close();
    showScreen();
    EXPECT_TRUE(training->target->isVisible());
    EXPECT_FALSE(training->completedTarget->isVisible());
    cutDownRight();
    EXPECT_EQ(progress->cutCount, 1);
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
        progress->stage = 0;
        showScreen();
        training->close();
        training->portrait->loadFromFile(cgFile("char3.bmp").toStdString());
        training->sword->loadFromFile(cgFile("ken5.bmp").toStdString());

        const QString file = cgFile(c.broken);
        QFile::remove(file);
        if (c.notABitmap) {
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(file, "PNG"));
        }
        progress->stage = c.stage;
        showScreen();
        const ImageControl* controls[] = {training->target, training->completedTarget, training->cutDownRight, training->cutDownLeft, training->portrait, training->sword};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(controls[i]), c.expected[i]) << i;
        EXPECT_EQ(text(training->storyLine), c.message);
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
    TrainingScreen screen(*progress, screens.game->sound(), game.folder());
    EXPECT_EQ(shown(screen.background), "none");
    EXPECT_EQ(shown(training->background), "bak.bmp");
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
        progress->cutCount = c.count;
        progress->stage = c.stage;
        showScreen();
        training->portrait->loadFromFile(cgFile("char2.bmp").toStdString());
        training->againButton->setVisible(c.againBefore);
        for (int i = 0; i < c.presses; ++i)
            training->techniqueButton->click();
        EXPECT_EQ(progress->cutCount, 320);
        EXPECT_EQ(progress->stage, c.stageAfter);
        EXPECT_EQ(training->againButton->isVisible(), c.againAfter);
        EXPECT_TRUE(training->completedTarget->isVisible());
        EXPECT_FALSE(training->target->isVisible());
        EXPECT_EQ(text(training->storyLine), kFinalCut);
        EXPECT_EQ(shown(training->portrait), "char2.bmp"); // skipped rows leave no trace
        training->close();
    }
}

// Which file a sound came from shows in which of the two exists: a cut asks
// for the cut sound, the technique for the thunder.
TEST_F(Training, cutsAndTheTechniqueAskForTheirOwnSounds)
{
    for (const char* only : {"1.wav", "2.wav"}) {
        SCOPED_TRACE(only);
        QFile::remove(datFile("1.wav"));
        QFile::remove(datFile("2.wav"));
        writeWave(datFile(only));
        *progress = Progress{};
        showScreen();

        const WaveHandle before = screens.game->sound().lastWave();
        cutDownRight();
        ASSERT_EQ(progress->cutCount, 1);
        const WaveHandle afterCut = screens.game->sound().lastWave();
        EXPECT_EQ(afterCut != before, std::string(only) == "1.wav");

        training->techniqueButton->click();
        EXPECT_EQ(screens.game->sound().lastWave() != afterCut, std::string(only) == "2.wav");
        training->close();
    }
}

// Cuts faster than their sounds can follow are all counted; only the sound
// stays bounded. A five-second cut sound makes every cut after the first
// wait more than a second, however slowly the test runs.
TEST_F(Training, quickCutsAreAllCountedWhileTheirSoundsAreNot)
{
    using namespace wavebytes;
    writeFile(datFile("1.wav").toStdString(),
              pcmWave(Format{}, 5 * 44100, [](std::size_t i, int) { return static_cast<int>(i % 2000); }));
    showScreen();
    cutDownRight();
    const WaveHandle firstCutsWave = screens.game->sound().lastWave();
    ASSERT_NE(firstCutsWave, nullptr);
    for (int i = 1; i < 10; ++i) {
        ticks(12);
        cutDownRight();
    }
    EXPECT_EQ(progress->cutCount, 10);
    EXPECT_EQ(screens.game->sound().lastWave(), firstCutsWave);
    EXPECT_EQ(screens.game->sound().retiredCount(), 0u);
}

TEST_F(Training, onceMoreStartsTheSecondStageOrOnlyHidesItself)
{
    showScreen();
    training->techniqueButton->click();
    ASSERT_EQ(progress->stage, 100);
    ASSERT_TRUE(training->againButton->isVisible());
    training->portrait->loadFromFile(cgFile("char4.bmp").toStdString());
    training->againButton->click();
    EXPECT_EQ(progress->cutCount, 0);
    EXPECT_TRUE(training->target->isVisible());
    EXPECT_FALSE(training->completedTarget->isVisible());
    EXPECT_FALSE(training->againButton->isVisible());
    EXPECT_EQ(shown(training->target), "ki3.bmp");
    EXPECT_EQ(shown(training->cutDownLeft), "ci4.bmp");
    EXPECT_EQ(shown(training->portrait), "char0.bmp");
    EXPECT_EQ(text(training->storyLine), kSecondStageCall);
    cutDownRight();
    EXPECT_EQ(progress->cutCount, 1);

    // After the technique toggled the stage back, the button only goes away.
    training->techniqueButton->click(); // second stage complete: stage 0
    training->techniqueButton->click(); // first stage complete again: stage 100
    training->techniqueButton->click(); // and back to 0, again still shown
    ASSERT_EQ(progress->stage, 0);
    ASSERT_TRUE(training->againButton->isVisible());
    training->againButton->click();
    EXPECT_FALSE(training->againButton->isVisible());
    EXPECT_EQ(progress->cutCount, 320);
    EXPECT_TRUE(training->completedTarget->isVisible());
    EXPECT_EQ(text(training->storyLine), kFinalCut);
}

TEST_F(Training, everyCloseLeadsBackToTheTitleScreen)
{
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"旅に戻る", [this] { training->backButton->click(); }},
        {"close box", [this] { training->close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        title->hide();
        showScreen();
        training->againButton->show();
        QPointer<TrainingScreen> alive(training);
        w.close();
        ASSERT_TRUE(alive);
        EXPECT_FALSE(training->isVisible());
        EXPECT_TRUE(title->isVisible());
        // Hidden, not destroyed: the controls keep their state.
        title->hide();
        showScreen();
        EXPECT_TRUE(training->againButton->isVisible());
        training->close();
    }

    showScreen();
    QTest::keyClick(training, Qt::Key_Escape);
    EXPECT_TRUE(training->isVisible()) << "there is no cancel button";
}

TEST_F(Training, showModalRunsUntilTheScreenIsClosed)
{
    progress->cutCount = 40;
    title->move(120, 90);
    title->hide();
    bool sawIt = false;
    QTimer::singleShot(0, training, [&] {
        sawIt = training->isVisible() && training->isModal() && !title->isVisible()
                && text(training->storyLine) == kInstruction && training->pos() == QPoint(120, 66);
        training->backButton->click();
    });
    // Should the screen not close, end the modal loop rather than hang.
    QTimer::singleShot(5000, training, [this] { training->done(0); });
    training->showModal();
    EXPECT_TRUE(sawIt);
    EXPECT_FALSE(training->isVisible());
    EXPECT_TRUE(title->isVisible());
}

TEST_F(Training, realTimersJudgeStrokesFromCreationAlsoWhileHidden)
{
    // Its timers run as they do in the game.
    TrainingScreen screen(*progress, screens.game->sound(), game.folder());
    screen.upperLeftZoneMoved();
    ASSERT_TRUE(screen.detector().state(StrokeKind::DownRight).armed);
    QTRY_VERIFY_WITH_TIMEOUT(!screen.detector().state(StrokeKind::DownRight).armed, 2000);
    EXPECT_EQ(progress->cutCount, 0);

    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTest::mouseMove(&screen, kAway);
    QTest::mouseMove(&screen, kInUpperRight);
    QTest::mouseMove(&screen, kInLowerLeft);
    QTRY_COMPARE_WITH_TIMEOUT(progress->cutCount, 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(screen.cutDownLeft->isHidden(), 2000);
    screen.close();
}

} // namespace
