// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

namespace darken {

// Watches the desktop session for the game. When the session asks for the
// data to be on disk (before a logout, or for a checkpoint), `commit` runs
// and the game goes on. When the session ends while a game window is
// shown, `end` runs.
//
// On X11 the session manager's last word, "die", reaches Qt as a Quit event
// for the application. Left alone, it would close the windows as the player
// does, with the farewell box. The game's own Quit comes only after the
// title screen has closed, so a Quit while a game window is shown is the
// session ending.
class SessionEndWatch : public QObject {
public:
    SessionEndWatch(std::function<bool()> gameShown, std::function<void()> end,
                    std::function<void()> commit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> gameShown_;
    std::function<void()> end_;
};

} // namespace darken
