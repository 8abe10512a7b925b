// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "desktop/DesktopCalls.h"

namespace darken {

namespace {

FrameMargins keptMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

struct FrameNow {
    ScreenPoint client;
    FrameMargins margins;
    bool published = false; // the margins are the window manager's own
};

std::optional<FrameNow> askXServer(const QWidget& window)
{
    const auto asked = askXServerForFrame(window);
    if (!asked)
        return std::nullopt;
    std::optional<FrameMargins> published = asked->published;
    // Qt's pixels are the window system's, scaled down by Qt's scale factor
    // about the screen's corner, which both share.
    const QWindow* handle = window.windowHandle();
    const double scale = handle ? handle->devicePixelRatio() : 1.0;
    const QPoint corner = handle && handle->screen() ? handle->screen()->geometry().topLeft() : QPoint();
    const ScreenPoint client = scaledDown(asked->client, {corner.x(), corner.y()}, scale);
    if (published)
        published = scaledDown(*published, scale);
    return FrameNow{client, currentMargins(keptMargins(window), published), published.has_value()};
}

FrameNow frameNow(const QWidget& window)
{
    if (auto asked = askXServer(window))
        return *asked;
    const QPoint client = window.geometry().topLeft();
    return {{client.x(), client.y()}, keptMargins(window), false};
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

ScreenPoint currentFrameTopLeft(const QWidget& window)
{
    const FrameNow now = frameNow(window);
    return frameTopLeft(now.client, now.margins);
}

FramePlacer::FramePlacer(QWidget& window) : QObject(&window), window_(window)
{
    if (onX11())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

FramePlacer::~FramePlacer()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

ScreenPoint FramePlacer::measureFrame()
{
    const FrameNow now = frameNow(window_);
    if (now.published)
        lastMargins_ = now.margins;
    return frameTopLeft(now.client, now.margins);
}

void FramePlacer::placeBeforeShowing(ScreenPoint targetFrame)
{
    // A window that was never framed is placed by its frame, and the window
    // manager puts the frame there itself. Later showings place the client
    // area inside the margins the frame had, which Qt may no longer know.
    if (lastMargins_ && window_.windowHandle() && onX11()) {
        const ScreenPoint client = clientTopLeftFor(targetFrame, *lastMargins_);
        window_.windowHandle()->setPosition(client.x, client.y);
    } else {
        window_.move(targetFrame.x, targetFrame.y);
    }
    pending_ = onX11() ? std::optional(targetFrame) : std::nullopt;
}

bool FramePlacer::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!pending_)
        return false;
    if (tellsOfFrame(eventType, message, window_))
        checkFrame();
    return false;
}

void FramePlacer::checkFrame()
{
    if (!pending_ || !window_.windowHandle())
        return;
    const FrameNow now = frameNow(window_);
    if (!now.published)
        return; // not framed yet
    lastMargins_ = now.margins;
    if (const auto client = clientMoveFor(now.client, now.margins, *pending_))
        window_.windowHandle()->setPosition(client->x, client->y);
    pending_.reset();
}

} // namespace darken
