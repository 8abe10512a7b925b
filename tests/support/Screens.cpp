/*
 * Builds a whole game in the test's folder; the accessors dereference game, so create or start
 * must run first.
 */
#include "Screens.h"

#include <QTest>

void Screens::create(const TempGame& folder, Game::ProcessExit exit)
{
    game = std::make_unique<Game>(folder.folder(), std::move(exit));
}

bool Screens::start(const TempGame& folder, Game::ProcessExit exit)
{
    create(folder, std::move(exit));
    game->title().show();
    return QTest::qWaitForWindowExposed(&game->title());
}

Screens::~Screens() = default;
