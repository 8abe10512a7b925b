#pragma once

// A whole game started in a test's game folder as start-up starts it, its
// title screen shown, and everything destroyed in the game's own order.

#include <memory>

#include "TempGame.h"
#include "app/Game.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

struct Screens {
    std::unique_ptr<Game> game;

    // Creates the game and shows the title screen; false if it never
    // appeared. `exit` ends the process after an ending that is not a close.
    bool start(const TempGame& folder, Game::ProcessExit exit = Game::exitAtOnce);
    // Creates the game only, with the title screen still hidden.
    void create(const TempGame& folder, Game::ProcessExit exit = Game::exitAtOnce);
    ~Screens();

    TitleScreen& title() { return game->title(); }
    TrainingScreen& training() { return game->training(); }
    Progress& progress() { return game->progress(); }
};
