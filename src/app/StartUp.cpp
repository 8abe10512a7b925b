// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/StartUp.h"

#include <QApplication>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Game.h"
#include "app/GameIcon.h"
#include "audio/device/WaveMixer.h"
#include "desktop/Fonts.h"
#include "desktop/WindowActivation.h"
#include "desktop/WindowName.h"
#include "process/SaveGuard.h"
#include "session/SessionEnvironment.h"
#include "widgets/Dialogs.h"

namespace darken {

namespace {

// Where this build keeps the player's progress. A game installed for every
// user keeps each player's progress in their own data folder: its own
// folder is read-only.
SaveFiles savesOfThisBuild(const GameFolder& folder)
{
#ifdef DARKEN_PER_USER_SAVE
    const bool perUserBuild = true;
#else
    const bool perUserBuild = false;
#endif
    return SaveFiles::ofGame(folder, perUserBuild, sessionFolders().dataHome, sessionFolders().home);
}

// The application's name, icon, fonts and threads, before any window.
void setUpApplication(const GameFolder& folder)
{
    setApplicationTitle(gameName());
    keepWindowNamesReadable();
    // No application display name: Qt would append it to every caption.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
    QGuiApplication::setWindowIcon(gameIcon(folder, kDesktopName));
    installFontSubstitutes();
    // Qt splits every larger fill over its global thread pool, which
    // started four helper threads for the buttons alone. Each helper keeps
    // a stack and a memory arena for the rest of the run. The game's fills
    // are small: the largest, the training background smoothed at scale 2,
    // takes about 1.5 ms on one helper and 0.7 ms on fifteen.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace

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

int runGame(QApplication& app, const LaunchTokens& tokens)
{
    const GameFolder folder = GameFolder::ofExecutable();
    const SaveFiles files = savesOfThisBuild(folder);

    // Taken before anything reads or writes the save. A second game for the
    // same save would write back what it read, over what the first saved.
    SaveGuard guard;
    const auto place = SaveGuardPlace::forSave(sessionFolders().runtime, files.progress);
    const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (guard.take(place, SaveGuard::kPatience, launchToken(tokens, onWayland)) ==
        SaveGuard::Outcome::HeldElsewhere) {
        std::fprintf(stderr, "%s%s\n", kLinePrefix,
                     Game::tr("侍ダルケンはもう起動しています").toUtf8().constData());
        return 0;
    }
    QObject::connect(&guard, &SaveGuard::comeForwardAsked, &guard, &bringGameForward);
    setUpApplication(folder);

    // Every ending gives up the guard, so that the next start may begin.
    // It then ends the process without taking the game down: the mixer's
    // threads may be waiting on a sound server that does not answer, and
    // closing the device would wait with them.
    const Game::ProcessExit end = [&guard](int status) {
        guard.release();
        Game::exitAtOnce(status);
    };
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(folder, files, end);
    } catch (const WaveMixError& e) {
        // Named as players and their logs have always seen it.
        showUnhandledError("EWaveMixError", e);
        end(1);
    }

    game->start();
    // app.exec() returns once the title screen's close has saved.
    end(app.exec());
    return 0;
}

} // namespace darken
