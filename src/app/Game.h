// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>

#include "files/GameFolder.h"
#include "state/Progress.h"
#include "state/SaveFile.h"

namespace darken {

class GameSound;
class SessionEndWatch;
class TerminationSignals;
class TitleScreen;
class TrainingScreen;

// The whole game for one run: the progress record and the name list, the
// mixer and the sound effects, and the two screens, wired together.
class Game {
    Q_DECLARE_TR_FUNCTIONS(Game)
public:
    // Ends the process with a status once an ending has saved. The
    // default flushes standard output and error and runs nothing else (no
    // destructor, no exit handler). Tests give one that records the status.
    using ProcessExit = std::function<void(int status)>;
    static void exitAtOnce(int status);

    // Start-up, in this order: the title screen, the sound, the saves, the
    // hidden training screen, then the watch for endings that are not a
    // close. The saves are read and written at `files`, by default beside
    // the game. A sound device whose first open fails within
    // GameSound::kStartWait escapes as WaveMixError.
    Game(GameFolder folder, SaveFiles files, ProcessExit exitProcess = exitAtOnce);
    explicit Game(GameFolder folder, ProcessExit exitProcess = exitAtOnce);
    // A game destroyed is over, so a termination signal from then on ends
    // the process at once with status 0. The members go in the reverse of
    // their making: the session's end watch and the termination signals
    // first, then the training screen, the sound and the title screen.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Shows the title screen.
    void start();
    TrainingScreen& training() { return *training_; }
    const NameList& names() const { return names_; }

private:
    friend class GamePeer;

    // The mixer with its device open, closed at rest, and the effects on it.
    void setUpSound();
    // The start-up values, then dat/my.dat and dat/name.dat; a load error
    // is shown, and start-up goes on with what was read.
    void loadSaves();
    // A line on standard error about the copy of a my.dat that failed to
    // load: where it is, or why there is none.
    void tellOfDamagedCopy(const DamagedSaveCopy& damaged) const;
    // The training screen, placed beside the title screen and wired to it.
    void createTraining();
    // Termination signals and the desktop session's end.
    void watchEndings();

    // The end by any way but a close: a termination signal or the end of
    // the desktop session. The progress is saved as a close saves it, but
    // without farewell or box, since nobody may be there to answer. The
    // process then ends with status 0, or with 1 after a failed save, which
    // is told on standard error. Only the first request counts.
    void endWithoutClose();
    // The title screen's close handler: the farewell, then the save. A
    // failed save is shown and the window stays open (false). From the
    // second failure in a row, the player may also end without saving.
    bool farewellAndSave();
    // The session manager asks for the data to be on disk (before a
    // logout, or for a checkpoint): a save without a box. The game goes on.
    void commitForSession();
    // Saves; a failure goes to standard error. True when saved.
    bool saveWithoutBox();
    bool gameWindowShown() const;

    GameFolder folder_;
    SaveFiles files_;
    ProcessExit exitProcess_;
    // Closes whose save failed since the last save that succeeded.
    int failedClosesInARow_ = 0;
    bool ending_ = false;
    // The close completed: its save is on disk, or the player chose to end
    // without one. An ending that comes after it has nothing to save.
    bool closed_ = false;
    Progress progress_;
    NameList names_;
    // Made in this order, destroyed in the reverse.
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<GameSound> sound_;
    std::unique_ptr<TrainingScreen> training_;
    std::unique_ptr<TerminationSignals> terminationSignals_;
    std::unique_ptr<SessionEndWatch> sessionEndWatch_;
};

// The game's name in the player's language: the caption of the message
// boxes, and what the desktop's volume control calls its sound.
QString gameName();

// What the desktop knows the game by: its desktop entry and its icon in
// the icon theme.
inline constexpr char kDesktopName[] = "samurai-darken";

// The lines the game writes to standard error begin with its name.
inline constexpr char kLinePrefix[] = "samurai-darken: ";

} // namespace darken
