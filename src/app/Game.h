#pragma once

#include <memory>

#include "platform/GameFolder.h"
#include "state/Progress.h"
#include "state/SaveFile.h"

class QApplication;
class SoundEffects;
class TitleScreen;
class TrainingScreen;
class WaveMixer;

// The whole game for one run: the progress record and the name list, the
// mixer and the sound effects, and the two screens, wired together.
class Game {
public:
    // Start-up: the title screen, the mixer (channels 0 and 1), the cut
    // sound preloaded, the start-up values, the save files loaded (a load
    // error is shown and start-up goes on), then the hidden training
    // screen. A mixer that cannot be set up escapes as WaveMixError.
    // The save files are read and written at `files`; by default beside
    // the game in its folder.
    Game(GameFolder folder, SaveFiles files);
    explicit Game(GameFolder folder);
    // The training screen goes first; the last sound is released while the
    // mixer still exists.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    TitleScreen& title() { return *title_; }
    TrainingScreen& training() { return *training_; }
    SoundEffects& sound() { return *sound_; }
    Progress& progress() { return progress_; }
    const NameList& names() const { return names_; }

private:
    // The close of the title screen: the farewell, then the save. A failed
    // save is shown and the window stays open.
    bool closeTitle();

    GameFolder folder_;
    SaveFiles files_;
    Progress progress_;
    NameList names_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<WaveMixer> mixer_;
    std::unique_ptr<SoundEffects> sound_;
    std::unique_ptr<TrainingScreen> training_;
};

// The game from start-up to its end; returns the exit status.
int RunGame(QApplication& app);
