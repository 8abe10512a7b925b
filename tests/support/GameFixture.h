#pragma once

// A test with a whole game in a throw-away game folder: the screens and the
// progress record are at hand once the game is created.

#include <gtest/gtest.h>

#include "Screens.h"
#include "TempGame.h"

class GameFixture : public ::testing::Test {
protected:
    // The game with its title screen still hidden.
    void createGame()
    {
        screens.create(game);
        reach();
    }
    // The game with its title screen shown; false if it never appeared.
    bool startGame()
    {
        const bool shown = screens.start(game);
        reach();
        return shown;
    }

    TempGame game;
    Screens screens;
    TitleScreen* title = nullptr;
    TrainingScreen* training = nullptr;
    Progress* progress = nullptr;

private:
    void reach()
    {
        title = &screens.title();
        training = &screens.training();
        progress = &screens.progress();
    }
};
