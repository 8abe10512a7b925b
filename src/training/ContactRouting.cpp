// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training/ContactRouting.h"

#include <QAbstractButton>
#include <QTabletEvent>
#include <QTouchEvent>

#include "widgets/HitZoneControl.h"

namespace darken {

ContactRouting::ContactRouting(QWidget& window) : window_(window)
{
    window_.setAttribute(Qt::WA_AcceptTouchEvents);
}

bool ContactRouting::isTouch(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

bool ContactRouting::isButtonAt(const QPointF& pos) const
{
    return qobject_cast<const QAbstractButton*>(window_.childAt(pos.toPoint())) != nullptr;
}

bool ContactRouting::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        event->accept();
        return true;
    }
    // Declined, a touch that begins on a button becomes a mouse click.
    if (event->type() == QEvent::TouchBegin && isButtonAt(event->points().front().position())) {
        event->ignore();
        return false;
    }
    // The fingers act as one pointer over the zones: each position counts in
    // the order it arrives, whichever finger it comes from, since the
    // strokes are judged on the zones visited, not on who visited them. A
    // finger that lands counts as the pointer arriving. One at rest or lifting reports nothing, like a mouse that
    // does not move.
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::State::Pressed || point.state() == QEventPoint::State::Updated)
            HitZoneControl::routeMove(&window_, point.position().toPoint());
    }
    event->accept();
    return true;
}

void ContactRouting::tabletEvent(QTabletEvent* event)
{
    // Only the tip in contact is handled here. A hovering pen, or one with
    // only a barrel button held, is left to the mouse Qt makes of it.
    const bool tip = event->type() == QEvent::TabletMove ? bool(event->buttons() & Qt::LeftButton)
                                                         : event->button() == Qt::LeftButton;
    if (!tip) {
        event->ignore();
        return;
    }
    if (event->type() == QEvent::TabletPress)
        penOnButton_ = isButtonAt(event->position());
    if (penOnButton_) {
        event->ignore();
        return;
    }
    if (event->type() != QEvent::TabletRelease)
        HitZoneControl::routeMove(&window_, event->position().toPoint());
    event->accept();
}

} // namespace darken
