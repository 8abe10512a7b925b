// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

class QEvent;
class QPointF;
class QTabletEvent;
class QTouchEvent;
class QWidget;

namespace darken {

// Fingers and a pen in contact with a window sweep its hit zones, as the
// mouse pointer does with its buttons up. A touch or a pen that comes down
// on a button is left to Qt, which makes a mouse click of it.
class ContactRouting {
public:
    // Asks the window for touch events. Left to Qt, a touch becomes a
    // left-button press that holds the pointer for the zone where the finger
    // landed, and the stroke never reaches its end zone.
    explicit ContactRouting(QWidget& window);

    static bool isTouch(const QEvent* event);
    // For the window's event() with a touch event; returns as event() does.
    bool touchEvent(QTouchEvent* event);
    // For the window's tabletEvent().
    void tabletEvent(QTabletEvent* event);

private:
    bool isButtonAt(const QPointF& pos) const;

    QWidget& window_;
    // The pen last came down on a button. Until it is lifted, it is left
    // to the mouse Qt makes of it, so that the button is pressed.
    bool penOnButton_ = false;
};

} // namespace darken
