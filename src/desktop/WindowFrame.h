// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <optional>

#include "desktop/FramePlacement.h"

class QWidget;

namespace darken {

// Where a shown top-level window's frame is now. On X11 it asks the X
// server for the client area's place and reads the window manager's
// _NET_FRAME_EXTENTS, because the position and margins that Qt keeps may be
// from before the window was framed. Elsewhere it is Qt's geometry less
// Qt's margins.
ScreenPoint currentFrameTopLeft(const QWidget& window);

// Puts a top-level window's frame at a given point each time it is shown.
// The window is placed before it is mapped. On X11, once the window manager
// has framed it, the frame is checked, and moved once if it is elsewhere.
class FramePlacer : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FramePlacer(QWidget& window);
    ~FramePlacer() override;

    // Where the shown window's frame is now (currentFrameTopLeft). The
    // margins are kept, for placing the window after it was hidden.
    ScreenPoint measureFrame();
    // Call it while the window is hidden, just before showing it.
    void placeBeforeShowing(ScreenPoint targetFrame);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void checkFrame();

    QWidget& window_;
    // The frame's place for the showing under way, until it is checked.
    std::optional<ScreenPoint> pending_;
    // The margins the window had when it was last checked or measured.
    std::optional<FrameMargins> lastMargins_;
};

} // namespace darken
