// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "process/ComeForwardRequest.h"

class QApplication;

namespace darken {

// The game from start-up to its end, which ends the process: after the
// title screen's close, an ending without a close, or a mixer that cannot
// be set up (status 1), each through Game::exitAtOnce. Returns only where
// another game already runs for the same save: that one is brought forward
// instead, with one line on standard error, and the status is 0.
// `tokens` are what the desktop handed this start, passed on to that game.
int runGame(QApplication& app, const LaunchTokens& tokens = {});

// The window the player has to answer comes forward: a box, or the
// training screen shown modally over the title screen, or else the title
// screen. It is activated with the desktop's `token` where a later start
// passed one on. Where the display refuses (focus-stealing prevention), it
// asks for attention instead.
void bringGameForward(const std::string& token);

} // namespace darken
