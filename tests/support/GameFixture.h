// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A test with a whole game in a throw-away game folder, made as start-up
// makes it and destroyed in the game's own order; its screens and progress
// record are at hand once it is made.

#include <gtest/gtest.h>
#include <memory>

#include "TempGame.h"
#include "app/Game.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

namespace darken {

class GameFixture : public ::testing::Test {
protected:
    // The game with its title screen still hidden. `exit` ends the process
    // after an ending that is not a close.
    void createGame(Game::ProcessExit exit = Game::exitAtOnce);
    // The game with its title screen shown; false if it never appeared.
    bool startGame(Game::ProcessExit exit = Game::exitAtOnce);

    TempGame game;
    std::unique_ptr<Game> running;
    TitleScreen* title = nullptr;
    TrainingScreen* training = nullptr;
    Progress* progress = nullptr;
};

} // namespace darken
