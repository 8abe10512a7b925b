#include "app/Game.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QThreadPool>
#include <cstdlib>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/WaveMixer.h"
#include "sound/SoundEffects.h"
#include "state/SaveFile.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

Game::Game(GameFolder folder) : Game(folder, SaveFiles::BesideGame(folder)) {}

Game::Game(GameFolder folder, SaveFiles files)
    : folder_(std::move(folder)), files_(std::move(files))
{
    title_ = std::make_unique<TitleScreen>(progress_);

    mixer_ = std::make_unique<WaveMixer>("侍ダルケン", "効果音");
    mixer_->SetActivated(true);
    mixer_->SetChannels(kOpenChannels);
    sound_ = std::make_unique<SoundEffects>(*mixer_, folder_);

    sound_->PreloadSound();
    SetStartupDefaults(progress_);
    try {
        LoadProgress(files_, progress_, names_);
    } catch (const FileError& e) {
        ShowErrorBox(e);
    }

    training_ = std::make_unique<TrainingScreen>(progress_, *sound_, folder_);
    training_->setAnchorWindow(title_.get());

    title_->setCloseHandler([this] { return closeTitle(); });
    QObject::connect(title_.get(), &TitleScreen::trainingRequested, training_.get(),
                     &TrainingScreen::showModal);
    QObject::connect(training_.get(), &TrainingScreen::closed, title_.get(),
                     &TitleScreen::returnFromTraining);
    QObject::connect(training_.get(), &TrainingScreen::titleWanted, title_.get(),
                     &TitleScreen::comeForward);
}

Game::~Game()
{
    training_.reset();
    sound_->ReleaseSound();
    sound_.reset();
    mixer_.reset();
    title_.reset();
}

bool Game::closeTitle()
{
    ShowMessage(QStringLiteral("剣上達したぞ！"));
    try {
        SaveProgress(files_, progress_);
    } catch (const FileError& e) {
        // The close is abandoned; the next one asks and saves again.
        ShowErrorBox(e);
        return false;
    }
    return true;
}

namespace {

// The icon beside the executable, where the build and every install put
// it; the theme's only without it. A theme lookup walks the icon folders,
// which costs more at start-up than reading the one file.
QIcon GameIcon(const GameFolder& folder)
{
    const QString beside = QString::fromStdString(folder.file("samurai-darken.png"));
    if (QFileInfo::exists(beside))
        return QIcon(beside);
    return QIcon::fromTheme(QStringLiteral("samurai-darken"));
}

} // namespace

int RunGame(QApplication& app)
{
    const GameFolder folder = GameFolder::OfExecutable();
    SetApplicationTitle(QStringLiteral("侍ダルケン"));
    // No application display name: Qt would append it to every caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("samurai-darken"));
    QGuiApplication::setWindowIcon(GameIcon(folder));
    InstallFontSubstitutes();
    // Qt's painting splits every larger fill over its global thread pool,
    // which started four helper threads for the buttons alone. The game's
    // fills are small (its largest, the training background smoothed to
    // scale 2, takes about 1.5 ms on one helper and 0.7 ms on fifteen), and
    // each helper keeps a stack and a memory arena for the rest of the run.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

#ifdef DARKEN_PER_USER_SAVE
    // A game installed for every user of the machine keeps each player's
    // progress in their own data folder; its own folder is read-only.
    const SaveFiles files =
        SaveFiles::PerUser(folder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#else
    const SaveFiles files = SaveFiles::BesideGame(folder);
#endif

    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(folder, files);
    } catch (const WaveMixError& e) {
        // The report names the error as players and their logs have always
        // seen it.
        ShowUnhandledError("EWaveMixError", e);
        return 1;
    }

    game->title().show();
    return app.exec();
}
