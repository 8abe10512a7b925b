// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QMouseEvent;

namespace darken {

// An invisible control that reports the pointer moving over it. It draws
// nothing, so whatever lies beneath it shows. It hears movement with no
// button held. While the left button is held, Qt gives every move to the
// control where it was pressed, so only that zone hears them, and a
// left-button drag never cuts.
class HitZoneControl : public QWidget {
    Q_OBJECT
public:
    explicit HitZoneControl(QWidget* parent = nullptr);

    // For a window's mouseMoveEvent. The game keeps only a left-button drag
    // with the control where it was pressed. A move with other buttons held
    // goes to the topmost zone under the pointer, as a free move would.
    // Returns whether a zone took it.
    static bool routeHeldMove(QWidget* window, QMouseEvent* event);
    // Reports a pointer at `pos` (in the window's coordinates) to the
    // topmost child there, if that is a zone. For pointers that no control
    // holds, such as a finger or a pen. Returns whether a zone was there.
    static bool routeMove(QWidget* window, const QPoint& pos);

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace darken
