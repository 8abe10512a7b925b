// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/Game.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/SessionEndWatch.h"
#include "base/Translatable.h"
#include "process/TerminationSignals.h"
#include "sound/GameSound.h"
#include "state/SaveFile.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"
#include "widgets/Dialogs.h"

namespace darken {

namespace {

// A save file's error in the player's language: its text translated, with
// the error number put in where the text has a place for it.
QString playerText(const FileError& e)
{
    const QString text = QCoreApplication::translate(kFileErrorContext, e.sourceText());
    return QString::fromStdString(withValues(text.toStdString(), {std::to_string(e.code())}));
}

} // namespace

// An ending can come while the training screen or a box runs its own event
// loop inside the title's. Leaving those loops with QCoreApplication::exit
// would let the code after each one go on as if it had been answered: a
// farewell would go on to its save, the title would come back after
// training. Nothing needs to run after the ending's save. The file is on
// disk, and the system takes the windows away with the X connection. The
// mixer's threads may be held by a sound server that does not answer, and
// taking the mixer down would wait for them. So the process ends here,
// without destructors.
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
    // The device opens at once, and start-up waits for it at most
    // GameSound::kStartWait. A device that cannot open still ends the
    // start-up with its error, and a sound server that does not answer
    // keeps no window from showing. The device closes while nothing sounds,
    // so that a game left open costs nothing.
    sound_ = std::make_unique<GameSound>(
        folder_, GameSound::Device::ClosedAtRest,
        StreamLabels{gameName().toStdString(), tr("効果音").toStdString(), kDesktopName});
}

void Game::loadSaves()
{
    setStartupDefaults(progress_);
    DamagedSaveCopy damaged;
    try {
        loadProgress(files_, progress_, names_, &damaged);
    } catch (const FileError& e) {
        tellOfDamagedCopy(damaged);
        showErrorBox(playerText(e));
    }
}

// The save at the end replaces the my.dat that failed to load, so the
// player learns where its old contents are kept.
void Game::tellOfDamagedCopy(const DamagedSaveCopy& damaged) const
{
    std::string line;
    if (!damaged.path.empty())
        line = withValues(tr("%1 could not be loaded; what it held is kept in %2").toStdString(),
                          {files_.progress, damaged.path});
    else if (damaged.error != 0)
        line = withValues(tr("cannot keep a copy of %1: %2").toStdString(),
                          {files_.progress,
                           playerText(fileErrorFor(damaged.error, damagedCopyStem(files_.progress)))
                               .toStdString()});
    if (!line.empty())
        std::fprintf(stderr, "%s%s\n", kLinePrefix, line.c_str());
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

// Watched only once the game is set up, since before that there is nothing
// to save. An ending during start-up keeps the default handling, which ends
// the process.
void Game::watchEndings()
{
    terminationSignals_ = std::make_unique<TerminationSignals>();
    QObject::connect(terminationSignals_.get(), &TerminationSignals::received,
                     terminationSignals_.get(), [this] { endWithoutClose(); });
    sessionEndWatch_ = std::make_unique<SessionEndWatch>([this] { return gameWindowShown(); },
                                                         [this] { endWithoutClose(); },
                                                         [this] { commitForSession(); });
}

// The members go in reverse order: the endings' watches, the training
// screen, the sound (its last wave is released while the mixer still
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
        // The window stays open and the next close saves again, since the
        // fault may pass (a full disk). A fault that keeps coming back must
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
    // Saves run on this thread and never run an event loop. A request that
    // came during a close's save is seen here only once that save has
    // finished, so the two never overlap.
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

QString gameName()
{
    return Game::tr("侍ダルケン");
}

} // namespace darken
