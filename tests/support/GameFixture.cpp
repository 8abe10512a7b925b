// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "GameFixture.h"

#include <QTest>

#include "GamePeer.h"

using namespace darken;

namespace darken {

// The raw pointers point into the game that running owns, so they dangle once it is reset; a
// repeated call builds the new game before destroying the old one.
void GameFixture::createGame(Game::ProcessExit exit)
{
    running = std::make_unique<Game>(game.folder(), std::move(exit));
    title = &GamePeer::title(*running);
    training = &running->training();
    progress = &GamePeer::progress(*running);
}

bool GameFixture::startGame(Game::ProcessExit exit)
{
    createGame(std::move(exit));
    title->show();
    return QTest::qWaitForWindowExposed(title);
}

} // namespace darken
