// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <optional>

#include "platform_base/FramePlacement.h"

class QWidget;

namespace darken {

// Where a shown top-level window's frame is now. On X11 this asks the X
// server for the client area's place and reads the window manager's
// _NET_FRAME_EXTENTS, since the position and the margins Qt keeps may be
// from before the window was framed; elsewhere it is Qt's geometry less
// the margins Qt has.
ScreenPoint currentFrameTopLeft(const QWidget& window);

// Puts a top-level window's frame at a point on each showing. The window
// is placed before it is mapped; once the window manager has framed it,
// the frame is checked and, if it is elsewhere, moved there once.
class FramePlacer : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FramePlacer(QWidget& window);
    ~FramePlacer() override;

    // Where the shown window's frame is now (currentFrameTopLeft); its
    // margins are kept for placing it once it is hidden.
    ScreenPoint measureFrame();
    // Called while the window is hidden, just before it is shown.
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
