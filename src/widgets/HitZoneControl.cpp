// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/HitZoneControl.h"

#include <QMouseEvent>

#include "widgets/Accessibility.h"

namespace darken {

namespace {

bool heldWithoutLeft(Qt::MouseButtons buttons)
{
    return buttons != Qt::NoButton && !(buttons & Qt::LeftButton);
}

} // namespace

HitZoneControl::HitZoneControl(QWidget* parent) : QWidget(parent)
{
    // A zone must hear movement with no button held.
    setMouseTracking(true);
    // It shows nothing, so a screen reader has nothing to say about it.
    markAsDecoration(this);
}

void HitZoneControl::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps the pointer with the pressed control whatever the button.
    // Such a move goes up to the window instead, which routes it by
    // position.
    if (heldWithoutLeft(event->buttons())) {
        event->ignore();
        return;
    }
    emit pointerMoved();
}

bool HitZoneControl::routeHeldMove(QWidget* window, QMouseEvent* event)
{
    if (!heldWithoutLeft(event->buttons()))
        return false;
    return routeMove(window, event->position().toPoint());
}

bool HitZoneControl::routeMove(QWidget* window, const QPoint& pos)
{
    auto* zone = qobject_cast<HitZoneControl*>(window->childAt(pos));
    if (!zone)
        return false;
    emit zone->pointerMoved();
    return true;
}

} // namespace darken
