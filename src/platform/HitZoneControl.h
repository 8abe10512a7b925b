// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QMouseEvent;

namespace darken {

// An invisible control that reports the pointer moving over it: it draws
// nothing, so whatever lies beneath shows, and it hears movement with no
// button held, as with the left one.
class HitZoneControl : public QWidget {
    Q_OBJECT
public:
    explicit HitZoneControl(QWidget* parent = nullptr);

    // For a window's mouseMoveEvent: a move made with a button other than
    // the left one held goes to the topmost zone under the pointer, as only
    // the left button holds the pointer for the control it was pressed on.
    // Returns whether a zone took it.
    static bool routeHeldMove(QWidget* window, QMouseEvent* event);
    // Reports a pointer at pos (in window's coordinates) to the topmost
    // child there, if that is a zone: for pointers that no control holds,
    // such as a finger or a pen. Returns whether a zone was there.
    static bool routeMove(QWidget* window, const QPoint& pos);

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace darken
