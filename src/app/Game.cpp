// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/Game.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform_base/RegularFile.h"
#include "platform_base/Translatable.h"
#include "platform/SaveGuard.h"
#include "platform/WindowActivation.h"
#include "platform/TerminationSignals.h"
#include "sound/GameSound.h"
#include "state/SaveFile.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

namespace darken {

namespace {

// What the desktop knows the game by: its desktop entry and its icon in the
// icon theme.
const char* const kDesktopName = "samurai-darken";

// Where the game writes to standard error, its lines begin with its name.
const char* const kLinePrefix = "samurai-darken: ";

// On X11 the session manager's last word to a client, "die", reaches Qt as
// a Quit event for the application, which would close the windows as a
// player does, farewell box and all. The game's own Quit only comes once
// the title screen has closed, so a Quit while a game window is still
// shown is the session ending.
class SessionEndWatch : public QObject {
public:
    SessionEndWatch(std::function<bool()> gameShown, std::function<void()> onEnd)
        : gameShown_(std::move(gameShown)), onEnd_(std::move(onEnd))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() ||
            !gameShown_())
            return false;
        onEnd_();
        return true;
    }

private:
    std::function<bool()> gameShown_;
    std::function<void()> onEnd_;
};

// A save file's error in the player's language: its text translated, with
// the error number put in where the text has a place for it.
QString playerText(const FileError& e)
{
    const QString text = QCoreApplication::translate(kFileErrorContext, e.sourceText());
    return QString::fromStdString(withValues(text.toStdString(), {std::to_string(e.code())}));
}

} // namespace

// An ending can come while the training screen or a modal box runs its own
// event loop inside the title's. Leaving them all by QCoreApplication::exit
// would let the code after each go on as if it had been answered: a
// farewell would go on to its save, the title would come back after
// training. Nothing needs to run after the ending's save: the file is on
// disk, the system takes the windows away with the X connection, and the
// mixer's threads end with the process, wherever a sound server that does
// not answer holds them; taking the mixer down would wait for them. So the
// process ends here, without destructors.
void Game::exitAtOnce(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

Game::Game(GameFolder folder, ProcessExit exitProcess)
    : Game(folder, SaveFiles::besideGame(folder), std::move(exitProcess))
{
}

Game::Game(GameFolder folder, SaveFiles files, ProcessExit exitProcess)
    : folder_(std::move(folder)), files_(std::move(files)), exitProcess_(std::move(exitProcess)),
      title_(std::make_unique<TitleScreen>(progress_))
{
    setUpSound();
    loadSaves();
    createTraining();
    watchEndings();
}

void Game::setUpSound()
{
    // Opened at once and waited for at most GameSound::kStartWait, so that a
    // device that cannot open ends the start-up as it always has, and a
    // sound server that does not answer keeps no window from showing;
    // closed while nothing sounds, so that a game left open costs nothing.
    sound_ = std::make_unique<GameSound>(
        folder_, GameSound::Device::ClosedAtRest,
        StreamLabels{gameName().toStdString(), tr("効果音").toStdString(), kDesktopName});
}

void Game::loadSaves()
{
    setStartupDefaults(progress_);
    try {
        loadProgress(files_, progress_, names_);
    } catch (const FileError& e) {
        showErrorBox(playerText(e));
    }
}

void Game::createTraining()
{
    training_ = std::make_unique<TrainingScreen>(progress_, sound_->effects(), folder_);
    training_->setAnchorFrame([title = title_.get()] { return title->frameTopLeft(); });

    title_->setCloseHandler([this] { return farewellAndSave(); });
    QObject::connect(title_.get(), &TitleScreen::trainingRequested, training_.get(),
                     &TrainingScreen::showModal);
    QObject::connect(training_.get(), &TrainingScreen::closed, title_.get(),
                     [title = title_.get()](TrainingScreen::Leaving how) {
                         title->returnFromTraining();
                         if (how == TrainingScreen::Leaving::BackToTitle)
                             title->comeForward();
                     });
}

// Only once the game is set up is there a game to save: an ending during
// start-up loses nothing, and keeps the default handling, which ends the
// process.
void Game::watchEndings()
{
    terminationSignals_ = std::make_unique<TerminationSignals>();
    QObject::connect(terminationSignals_.get(), &TerminationSignals::received,
                     terminationSignals_.get(), [this] { endWithoutClose(); });
    sessionEndWatch_ = std::make_unique<SessionEndWatch>([this] { return gameWindowShown(); },
                                                         [this] { endWithoutClose(); });
    QCoreApplication::instance()->installEventFilter(sessionEndWatch_.get());
    // The session's state (saveStateRequest) is for bringing windows back
    // at the next login; the game has none beyond the progress, which is
    // data to commit.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, sessionEndWatch_.get(),
                     [this] { commitForSession(); });
}

// The members go in the reverse of their order: the endings' watches, the
// training screen, the sound (its last wave released while the mixer still
// exists), the title screen.
Game::~Game()
{
    terminationSignals_->endProcessWith(0);
}

bool Game::farewellAndSave()
{
    showMessage(tr("剣上達したぞ！"));
    try {
        saveProgress(files_, progress_);
    } catch (const FileError& e) {
        showErrorBox(playerText(e));
        // The close is abandoned and the next one saves again: the fault
        // may pass, as a full disk does. One that keeps coming back must
        // not hold the player, who may then end without saving.
        if (++failedClosesInARow_ < 2)
            return false;
        closed_ = askYesNo(tr("またデータを保存できませんでした。\n"
                              "保存せずに終了すると、今回の修行の成果は失われます。終了しますか？"));
        return closed_;
    }
    closed_ = true;
    return true;
}

void Game::start()
{
    title_->show();
}

void Game::endWithoutClose()
{
    if (ending_)
        return;
    ending_ = true;
    // Saves run on this thread and never run an event loop, so a request
    // that came during a close's save is only seen here once that save has
    // finished: the two never overlap.
    exitProcess_(closed_ || saveWithoutBox() ? 0 : 1);
}

void Game::commitForSession()
{
    saveWithoutBox();
}

bool Game::saveWithoutBox()
{
    try {
        saveProgress(files_, progress_);
    } catch (const FileError& e) {
        const std::string line = withValues(tr("cannot save %1: %2").toStdString(),
                                            {files_.progress, playerText(e).toStdString()});
        std::fprintf(stderr, "%s%s\n", kLinePrefix, line.c_str());
        return false;
    }
    failedClosesInARow_ = 0;
    return true;
}

bool Game::gameWindowShown() const
{
    return title_->isVisible() || training_->isVisible();
}

namespace {

// The icon beside the executable, where the build and every install put
// it; the theme's only without it. A theme lookup walks the icon folders,
// which costs more at start-up than reading the one file. It is read here,
// as a game file is, because Qt would open a pipe put in its place when the
// first window shows, and wait there for ever.
QIcon gameIcon(const GameFolder& folder)
{
    constexpr std::size_t kMaxIconBytes = 1u << 20;
    std::vector<std::uint8_t> bytes;
    QPixmap icon;
    if (readRegularFile(folder.file("samurai-darken.png"), kMaxIconBytes, bytes) == 0 &&
        icon.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "PNG"))
        return QIcon(icon);
    return QIcon::fromTheme(QString::fromLatin1(kDesktopName));
}

} // namespace

QString gameName()
{
    return Game::tr("侍ダルケン");
}

void bringGameForward(const std::string& token)
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown = std::find_if(windows.begin(), windows.end(),
                                        [](const QWidget* w) { return w->isVisible(); });
        if (shown == windows.end())
            return;
        window = *shown;
    }
    activateWindowWithToken(*window, token);
}

namespace {

// Where this build keeps the player's progress.
SaveFiles savesOfThisBuild(const GameFolder& folder)
{
#ifdef DARKEN_PER_USER_SAVE
    // A game installed for every user of the machine keeps each player's
    // progress in their own data folder; its own folder is read-only.
    return SaveFiles::perUser(folder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#else
    return SaveFiles::besideGame(folder);
#endif
}

// The application's name, icon, fonts and threads, before any window.
void setUpApplication(const GameFolder& folder)
{
    setApplicationTitle(gameName());
    // No application display name: Qt would append it to every caption.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
    QGuiApplication::setWindowIcon(gameIcon(folder));
    installFontSubstitutes();
    // Qt's painting splits every larger fill over its global thread pool,
    // which started four helper threads for the buttons alone. The game's
    // fills are small (its largest, the training background smoothed to
    // scale 2, takes about 1.5 ms on one helper and 0.7 ms on fifteen), and
    // each helper keeps a stack and a memory arena for the rest of the run.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace

int runGame(QApplication& app, const LaunchTokens& tokens)
{
    const GameFolder folder = GameFolder::ofExecutable();
    const SaveFiles files = savesOfThisBuild(folder);

    // Before anything reads or writes the save: a second game for the same
    // save would write back what it read, over what the first one saved.
    SaveGuard guard;
    const auto place = SaveGuardPlace::forSave(std::getenv("XDG_RUNTIME_DIR"), files.progress);
    const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (guard.take(place, SaveGuard::kPatience, launchToken(tokens, onWayland)) ==
        SaveGuard::Outcome::HeldElsewhere) {
        // Told by a start that found the game already running for its save.
        std::fprintf(stderr, "%s%s\n", kLinePrefix,
                     Game::tr("侍ダルケンはもう起動しています").toUtf8().constData());
        return 0;
    }
    QObject::connect(&guard, &SaveGuard::comeForwardAsked, &guard, &bringGameForward);
    setUpApplication(folder);

    // Every ending from here on gives up the guard, so that the next start
    // may begin, and ends the process without taking the game down: the
    // mixer's threads may be waiting on a sound server that does not
    // answer, and closing the device would wait with them.
    const Game::ProcessExit end = [&guard](int status) {
        guard.release();
        Game::exitAtOnce(status);
    };
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(folder, files, end);
    } catch (const WaveMixError& e) {
        // The report names the error as players and their logs have always
        // seen it.
        showUnhandledError("EWaveMixError", e);
        end(1);
    }

    game->start();
    // Returns once the title screen's close has saved.
    end(app.exec());
    return 0;
}

} // namespace darken
