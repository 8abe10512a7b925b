// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "title/TitleScreen.h"

namespace darken {

// What tests look at inside a running game.
class GamePeer {
public:
    static TitleScreen& title(Game& game) { return *game.title_; }
    static Progress& progress(Game& game) { return game.progress_; }
};

} // namespace darken
