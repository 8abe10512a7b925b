// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/SessionEndWatch.h"

#include <QEvent>
#include <QGuiApplication>

namespace darken {

SessionEndWatch::SessionEndWatch(std::function<bool()> gameShown, std::function<void()> end,
                                 std::function<void()> commit)
    : gameShown_(std::move(gameShown)), end_(std::move(end))
{
    QCoreApplication::instance()->installEventFilter(this);
    // The session's state (saveStateRequest) is for bringing windows back
    // at the next login. The game has none beyond the progress, and that
    // is data to commit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, std::move(commit));
}

bool SessionEndWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || !gameShown_())
        return false;
    end_();
    return true;
}

} // namespace darken
