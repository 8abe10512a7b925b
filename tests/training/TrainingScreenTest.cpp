#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "platform/AppPath.h"
#include "platform/Picture.h"
#include "sound/SoundEffects.h"
#include "state/Progress.h"
#include "title/Unit1.h"
#include "training/Unit2.h"

namespace {

// Every picture of the game, each written in a colour of its own so that a
// control's picture tells which file it came from.
const char* const kPictureFiles[] = {
    "bak", "ki", "ki2", "ci", "ci2", "ki3", "ki4", "ci3", "ci4",
    "char0", "char1", "char2", "char3", "char4",
    "ken0", "ken1", "ken2", "ken3", "ken4", "ken5", "ken6", "ken7",
};

QColor colourOf(int index)
{
    return QColor(QColor::fromHsv(index * 16, 255, 200).rgb());
}

// The file a control shows, "none" without a picture.
std::string shown(const Picture* p)
{
    if (!p->HasPicture())
        return "none";
    const QColor c = p->Image().pixelColor(4, 4);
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
const QPoint kInA(90, 60);
const QPoint kInB(160, 204);
const QPoint kInC(80, 204);
const QPoint kInD(150, 60);
const QPoint kAway(300, 100);

class TrainingScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        ASSERT_TRUE(root.mkdir("cg") && root.mkdir("dat"));
        for (int i = 0; i < int(std::size(kPictureFiles)); ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colourOf(i));
            image.setPixelColor(0, 7, QColor(255, 0, 255));
            ASSERT_TRUE(image.save(cgFile(kPictureFiles[i]), "BMP"));
        }
        // Empty save files load without an error box.
        for (const char* name : {"dat/my.dat", "dat/name.dat"}) {
            QFile f(root.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        SetExeFolderForTests(dir.path().toStdString());

        Form1 = new TForm1;
        Form2 = new TForm2;
        GameState = Progress{};
        // Ticks come from the test, one at a time.
        Form2->Timer1->stop();
        Form2->Timer2->stop();
    }

    void TearDown() override
    {
        delete Form2;
        Form2 = nullptr;
        delete Form1;
        Form1 = nullptr;
        GameState = Progress{};
    }

    QString cgFile(const char* name) const { return dir.filePath(QStringLiteral("cg/%1.bmp").arg(name)); }

    void showScreen()
    {
        Form2->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    }

    // The cursor keeps its place between tests, and a move to where it
    // already is delivers nothing.
    void sweep(std::initializer_list<QPoint> points)
    {
        QTest::mouseMove(Form2, kAway);
        for (const QPoint& p : points)
            QTest::mouseMove(Form2, p);
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            Form2->Timer1Timer();
            Form2->Timer2Timer();
        }
    }

    void cutDownRight()
    {
        Form2->cgaMouseMove();
        Form2->cgbMouseMove();
        Form2->Timer1Timer();
    }

    QTemporaryDir dir;
};

TEST_F(TrainingScreen, windowAndLayout)
{
    EXPECT_EQ(Form2->windowTitle(), QStringLiteral("修行"));
    EXPECT_EQ(Form2->size(), QSize(541, 273));
    EXPECT_TRUE(Form2->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Form2->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form2->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form2->bak->geometry(), QRect(0, 0, 541, 273));
    EXPECT_EQ(shown(Form2->bak), "bak");

    // Whatever was created later covers what lies below it.
    const struct {
        QPoint at;
        const char* control;
    } hits[] = {
        {{5, 5}, "bak"},           {{100, 150}, "ki"},     {{64, 28}, "cga"},
        {{119, 60}, "cga"},        {{120, 60}, "cgd"},     {{124, 92}, "cgd"},
        {{180, 28}, "cgd"},        {{115, 200}, "cgc"},    {{116, 200}, "cgc"},
        {{132, 236}, "cgc"},       {{133, 236}, "cgb"},    {{60, 172}, "cgc"},
        {{184, 172}, "cgb"},       {{100, 260}, "ki"},     {{300, 190}, "moji_l"},
        {{400, 100}, "char"},      {{270, 60}, "ken"},     {{300, 5}, "Label1"},
        {{500, 250}, "Button1"},   {{365, 250}, "moji_l"},
    };
    for (const auto& h : hits) {
        QWidget* w = Form2->childAt(h.at);
        EXPECT_EQ(w ? w->objectName().toStdString() : "none", h.control) << h.at.x() << "," << h.at.y();
    }
    Form2->again->show();
    EXPECT_EQ(Form2->childAt(365, 250), Form2->again);

    // Enlarging the window uncovers the special technique below the
    // background, which keeps its size.
    EXPECT_EQ(Form2->childAt(10, 272), Form2->bak);
    Form2->resize(541, 329);
    EXPECT_EQ(Form2->childAt(10, 300), Form2->BitBtn1);
    EXPECT_EQ(Form2->childAt(144, 328), Form2->BitBtn1);
    EXPECT_EQ(Form2->bak->size(), QSize(541, 273));
}

TEST_F(TrainingScreen, pointerStrokesOverTheZonesAreCuts)
{
    showScreen();
    const struct {
        const char* stroke;
        QPoint from;
        QPoint to;
        int cuts;
        Picture* TForm2::*cutPicture;
    } strokes[] = {
        {"upper left to lower right", kInA, kInB, 1, &TForm2::ci},
        {"upper right to lower left", kInD, kInC, 1, &TForm2::ci2},
        {"into the right column beside the picture", kInA, {184, 236}, 1, &TForm2::ci},
        {"into the left column beside the picture", kInD, {60, 172}, 1, &TForm2::ci2},
        {"from the upper overlap, which is cgd's", {122, 60}, kInB, 0, nullptr},
        {"into the lower overlap, which is cgc's", kInA, {124, 200}, 0, nullptr},
        {"reverse", kInB, kInA, 0, nullptr},
    };
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.stroke);
        GameState.cutCount = 0;
        sweep({s.from, s.to});
        ticks(1);
        EXPECT_EQ(GameState.cutCount, s.cuts);
        if (s.cutPicture) {
            EXPECT_TRUE((Form2->*s.cutPicture)->isVisible());
        }
        ticks(12); // back to rest for the next stroke
        EXPECT_TRUE(Form2->ci->isHidden() && Form2->ci2->isHidden());
    }
}

TEST_F(TrainingScreen, onlyTheLeftButtonHoldsThePointerForTheZonePressed)
{
    showScreen();
    // Pressed in cga, dragged over cgd into cgc.
    auto drag = [](Qt::MouseButton button) {
        QTest::mouseMove(Form2, kAway);
        QTest::mousePress(Form2, button, Qt::NoModifier, kInA);
        QTest::mouseMove(Form2, kInD);
        QTest::mouseMove(Form2, kInC);
        QTest::mouseRelease(Form2, button, Qt::NoModifier, kInC);
    };
    drag(Qt::LeftButton);
    ticks(1);
    EXPECT_EQ(GameState.cutCount, 0) << "a left drag reports only cga";
    EXPECT_FALSE(Form2->detector().Window(StrokeKind::DownLeft).armed);
    ticks(12);

    drag(Qt::RightButton);
    ticks(1);
    EXPECT_EQ(GameState.cutCount, 1) << "a right drag reaches every zone it crosses";
}

TEST_F(TrainingScreen, cutPictureShowsForTwoTicksAndItsHideComesBeforeTheNextCut)
{
    showScreen();
    cutDownRight();
    EXPECT_EQ(GameState.cutCount, 1);
    EXPECT_TRUE(Form2->ci->isVisible());
    Form2->Timer1Timer();
    EXPECT_TRUE(Form2->ci->isVisible());
    Form2->Timer1Timer();
    EXPECT_FALSE(Form2->ci->isVisible());

    // A tick that finds the count at rest hides, then a pending end cuts:
    // the new cut's picture is up afterwards.
    cutDownRight();
    Form2->Timer1Timer();
    Form2->cgaMouseMove();
    Form2->cgbMouseMove();
    Form2->Timer1Timer();
    EXPECT_EQ(GameState.cutCount, 3);
    EXPECT_TRUE(Form2->ci->isVisible());
}

TEST_F(TrainingScreen, cutsReachTheirMilestones)
{
    const struct {
        int countBefore;
        const char* missing;
        QString message;
        const char* portrait;
        const char* sword;
    } cases[] = {
        {9, nullptr, QStringLiteral("やあ！！"), "char0", "ken0"},
        {12, nullptr, kInstruction, "char0", "ken0"}, // no row: nothing changes
        {109, nullptr, QStringLiteral("負けられぬっ････"), "char1", "ken0"},
        {109, "char1", QStringLiteral("負けられぬっ････"), "char0", "ken0"},
        {139, nullptr, QStringLiteral("名刀「風林火山」がパワーアップした！"), "char0", "ken2"},
        {184, nullptr, QString(), "char0", "ken0"},
        {29, nullptr, QStringLiteral("ダルケンはソードマスター・ラーラの言葉を思い出した。\n「心を無にせよ！」"), "char0", "ken0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countBefore);
        if (c.missing)
            QFile::remove(cgFile(c.missing));
        GameState.cutCount = c.countBefore;
        showScreen();
        cutDownRight();
        EXPECT_EQ(GameState.cutCount, c.countBefore + 1);
        EXPECT_EQ(text(Form2->moji_l), c.message);
        EXPECT_EQ(shown(Form2->char_), c.portrait);
        EXPECT_EQ(shown(Form2->ken), c.sword);
        EXPECT_TRUE(Form2->ci->isVisible());
        EXPECT_EQ(GameState.stage, 0);
        Form2->close();
        ticks(12);
    }
}

TEST_F(TrainingScreen, the320thCutCompletesTheStageAndStopsTheStrokes)
{
    const struct {
        int stage;
        int stageAfter;
        bool againShown;
    } cases[] = {{0, 100, true}, {100, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GameState.stage = c.stage;
        GameState.cutCount = 319;
        showScreen();
        Form2->again->hide();
        Form2->cgdMouseMove();
        Form2->cgcMouseMove();
        Form2->Timer2Timer();
        EXPECT_EQ(GameState.cutCount, 320);
        EXPECT_EQ(GameState.stage, c.stageAfter);
        EXPECT_EQ(Form2->again->isVisible(), c.againShown);
        EXPECT_EQ(text(Form2->moji_l), kFinalCut);
        EXPECT_FALSE(Form2->ki->isVisible());
        EXPECT_FALSE(Form2->ci->isVisible());
        EXPECT_TRUE(Form2->ki2->isVisible());
        // The completing stroke's cut picture stays, beneath ki2.
        EXPECT_TRUE(Form2->ci2->isVisible());
        EXPECT_EQ(Form2->childAt(100, 150), Form2->ki2);

        cutDownRight();
        Form2->cgdMouseMove();
        Form2->cgcMouseMove();
        ticks(15);
        EXPECT_EQ(GameState.cutCount, 320);
        EXPECT_TRUE(Form2->ci2->isVisible());
        Form2->close();
    }
}

TEST_F(TrainingScreen, eachShowingPlacesTheScreenAndPreparesItsStage)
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
        {"first stage, fresh", 0, 0, {300, 200}, 0, true, false, kInstruction, "ki", "ki2", true},
        {"first stage, under way", 150, 0, {0, 24}, 150, true, false, kInstruction, "ki", "ki2", true},
        {"training over", 320, 0, {40, 30}, 320, false, true, kNoMore, "ki", "ki2", false},
        {"first stage just completed", 320, 100, {500, 400}, 0, false, true, kSecondStageCall, "ki3", "ki4", false},
        {"second stage, under way", 57, 100, {630, 60}, 57, true, false, kSecondStageCall, "ki3", "ki4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Left behind by an earlier showing: a completed stage, later pictures.
        Form2->ki->hide();
        Form2->ki2->show();
        Form2->char_->LoadFromFile(cgFile("char2").toStdString());
        Form2->ken->LoadFromFile(cgFile("ken6").toStdString());

        GameState.cutCount = c.count;
        GameState.stage = c.stage;
        Form1->move(c.title);
        showScreen();
        EXPECT_EQ(Form2->pos(), c.title - QPoint(0, 24));
        EXPECT_EQ(GameState.cutCount, c.countAfter);
        EXPECT_EQ(Form2->ki->isVisible(), c.kiShown);
        EXPECT_EQ(Form2->ki2->isVisible(), c.ki2Shown);
        EXPECT_EQ(text(Form2->moji_l), c.message);
        EXPECT_EQ(shown(Form2->ki), c.target);
        EXPECT_EQ(shown(Form2->ki2), c.completion);
        EXPECT_EQ(shown(Form2->char_), "char0");
        EXPECT_EQ(shown(Form2->ken), "ken0");
        EXPECT_FALSE(Form2->again->isVisible());

        cutDownRight();
        EXPECT_EQ(GameState.cutCount, c.countAfter + (c.strokesCount ? 1 : 0));
        Form2->close();
        ticks(12);
    }
}

TEST_F(TrainingScreen, theShowingAfterReachingTheSecondStageStartsIt)
{
    GameState.cutCount = 320;
    GameState.stage = 100;
    showScreen();
    EXPECT_TRUE(Form2->ki2->isVisible());
    Form2->close();
    showScreen();
    EXPECT_TRUE(Form2->ki->isVisible());
    EXPECT_FALSE(Form2->ki2->isVisible());
    cutDownRight();
    EXPECT_EQ(GameState.cutCount, 1);
}

TEST_F(TrainingScreen, aPictureThatFailsEndsTheLoadOfTheSetSilently)
{
    const struct {
        const char* broken;
        bool notABitmap; // otherwise missing
        int stage;
        const char* expected[6]; // ki, ki2, ci, ci2, char, ken
        QString message;
    } cases[] = {
        {"ki3", false, 100, {"ki", "ki2", "ci", "ci2", "char3", "ken5"}, kSecondStageCall},
        {"ci4", true, 100, {"ki3", "ki4", "ci3", "ci2", "char3", "ken5"}, kSecondStageCall},
        {"ken0", false, 0, {"ki", "ki2", "ci", "ci2", "char0", "ken5"}, kInstruction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken);
        GameState.stage = 0;
        showScreen();
        Form2->close();
        Form2->char_->LoadFromFile(cgFile("char3").toStdString());
        Form2->ken->LoadFromFile(cgFile("ken5").toStdString());

        const QString file = cgFile(c.broken);
        QFile::remove(file);
        if (c.notABitmap) {
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(file, "PNG"));
        }
        GameState.stage = c.stage;
        showScreen();
        const Picture* controls[] = {Form2->ki, Form2->ki2, Form2->ci, Form2->ci2, Form2->char_, Form2->ken};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(controls[i]), c.expected[i]) << i;
        EXPECT_EQ(text(Form2->moji_l), c.message);
        Form2->close();

        // Put the file back for the next case.
        QFile::remove(file);
        const auto at = std::find_if(std::begin(kPictureFiles), std::end(kPictureFiles),
                                     [&](const char* n) { return qstrcmp(n, c.broken) == 0; });
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colourOf(int(at - std::begin(kPictureFiles))));
        ASSERT_TRUE(image.save(file, "BMP"));
    }
}

TEST_F(TrainingScreen, withoutItsBackgroundTheScreenStillComesUp)
{
    QFile::remove(cgFile("bak"));
    TForm2 screen;
    EXPECT_EQ(shown(screen.bak), "none");
    EXPECT_EQ(shown(Form2->bak), "bak");
}

TEST_F(TrainingScreen, theSpecialTechniqueCompletesTheStageAtOnce)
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
        GameState.cutCount = c.count;
        GameState.stage = c.stage;
        showScreen();
        Form2->char_->LoadFromFile(cgFile("char2").toStdString());
        Form2->again->setVisible(c.againBefore);
        for (int i = 0; i < c.presses; ++i)
            Form2->BitBtn1->click();
        EXPECT_EQ(GameState.cutCount, 320);
        EXPECT_EQ(GameState.stage, c.stageAfter);
        EXPECT_EQ(Form2->again->isVisible(), c.againAfter);
        EXPECT_TRUE(Form2->ki2->isVisible());
        EXPECT_FALSE(Form2->ki->isVisible());
        EXPECT_EQ(text(Form2->moji_l), kFinalCut);
        EXPECT_EQ(shown(Form2->char_), "char2"); // skipped rows leave no trace
        Form2->close();
    }
}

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

// Which file a sound came from shows in which of the two exists: a cut asks
// for the cut sound, the technique for the thunder.
TEST_F(TrainingScreen, cutsAndTheTechniqueAskForTheirOwnSounds)
{
    for (const char* only : {"1.wav", "2.wav"}) {
        SCOPED_TRACE(only);
        QFile::remove(dir.filePath("dat/1.wav"));
        QFile::remove(dir.filePath("dat/2.wav"));
        writeWave(dir.filePath(QStringLiteral("dat/%1").arg(only)));
        GameState = Progress{};
        showScreen();

        const WaveHandle before = Form1->sound().lastWave();
        cutDownRight();
        ASSERT_EQ(GameState.cutCount, 1);
        const WaveHandle afterCut = Form1->sound().lastWave();
        EXPECT_EQ(afterCut != before, std::string(only) == "1.wav");

        Form2->BitBtn1->click();
        EXPECT_EQ(Form1->sound().lastWave() != afterCut, std::string(only) == "2.wav");
        Form2->close();
    }
}

TEST_F(TrainingScreen, onceMoreStartsTheSecondStageOrOnlyHidesItself)
{
    showScreen();
    Form2->BitBtn1->click();
    ASSERT_EQ(GameState.stage, 100);
    ASSERT_TRUE(Form2->again->isVisible());
    Form2->char_->LoadFromFile(cgFile("char4").toStdString());
    Form2->again->click();
    EXPECT_EQ(GameState.cutCount, 0);
    EXPECT_TRUE(Form2->ki->isVisible());
    EXPECT_FALSE(Form2->ki2->isVisible());
    EXPECT_FALSE(Form2->again->isVisible());
    EXPECT_EQ(shown(Form2->ki), "ki3");
    EXPECT_EQ(shown(Form2->ci2), "ci4");
    EXPECT_EQ(shown(Form2->char_), "char0");
    EXPECT_EQ(text(Form2->moji_l), kSecondStageCall);
    cutDownRight();
    EXPECT_EQ(GameState.cutCount, 1);

    // After the technique toggled the stage back, the button only goes away.
    Form2->BitBtn1->click(); // second stage complete: stage 0
    Form2->BitBtn1->click(); // first stage complete again: stage 100
    Form2->BitBtn1->click(); // and back to 0, again still shown
    ASSERT_EQ(GameState.stage, 0);
    ASSERT_TRUE(Form2->again->isVisible());
    Form2->again->click();
    EXPECT_FALSE(Form2->again->isVisible());
    EXPECT_EQ(GameState.cutCount, 320);
    EXPECT_TRUE(Form2->ki2->isVisible());
    EXPECT_EQ(text(Form2->moji_l), kFinalCut);
}

TEST_F(TrainingScreen, everyCloseLeadsBackToTheTitleScreen)
{
    const struct {
        const char* way;
        void (*close)();
    } ways[] = {
        {"旅に戻る", [] { Form2->Button1->click(); }},
        {"close box", [] { Form2->close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        Form1->hide();
        showScreen();
        Form2->again->show();
        QPointer<TForm2> screen(Form2);
        w.close();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_TRUE(Form1->isVisible());
        // Hidden, not destroyed: the controls keep their state.
        Form1->hide();
        showScreen();
        EXPECT_TRUE(Form2->again->isVisible());
        Form2->close();
    }

    showScreen();
    QTest::keyClick(Form2, Qt::Key_Escape);
    EXPECT_TRUE(Form2->isVisible()) << "there is no cancel button";
}

TEST_F(TrainingScreen, showModalRunsUntilTheScreenIsClosed)
{
    GameState.cutCount = 40;
    Form1->move(120, 90);
    Form1->hide();
    bool sawIt = false;
    QTimer::singleShot(0, Form2, [&] {
        sawIt = Form2->isVisible() && Form2->isModal() && !Form1->isVisible()
                && text(Form2->moji_l) == kInstruction && Form2->pos() == QPoint(120, 66);
        Form2->Button1->click();
    });
    // Should the screen not close, end the modal loop rather than hang.
    QTimer::singleShot(5000, Form2, [] { Form2->done(0); });
    Form2->ShowModal();
    EXPECT_TRUE(sawIt);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(TrainingScreen, realTimersJudgeStrokesFromCreationAlsoWhileHidden)
{
    TForm2 screen; // its timers run as they do in the game
    screen.cgaMouseMove();
    ASSERT_TRUE(screen.detector().Window(StrokeKind::DownRight).armed);
    QTRY_VERIFY_WITH_TIMEOUT(!screen.detector().Window(StrokeKind::DownRight).armed, 2000);
    EXPECT_EQ(GameState.cutCount, 0);

    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTest::mouseMove(&screen, kAway);
    QTest::mouseMove(&screen, kInD);
    QTest::mouseMove(&screen, kInC);
    QTRY_COMPARE_WITH_TIMEOUT(GameState.cutCount, 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(screen.ci2->isHidden(), 2000);
    screen.close();
}

} // namespace
