// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "GameFixture.h"

#include <QTest>

void GameFixture::createGame(Game::ProcessExit exit)
{
    running = std::make_unique<Game>(game.folder(), std::move(exit));
    title = &running->title();
    training = &running->training();
    progress = &running->progress();
}

bool GameFixture::startGame(Game::ProcessExit exit)
{
    createGame(std::move(exit));
    title->show();
    return QTest::qWaitForWindowExposed(title);
}
