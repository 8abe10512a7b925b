// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <xcb/xcb.h>

namespace darken {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* xcbConnection()
{
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* c)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_NET_FRAME_EXTENTS";
        Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
        if (r)
            atom = r->atom;
    }
    return atom;
}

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

// Both questions go out together, so the answer costs one round trip.
std::optional<FrameNow> askXServer(const QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id)
        return std::nullopt;
    const xcb_atom_t extents = frameExtentsAtom(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto place = xcb_translate_coordinates(c, id, screen->root, 0, 0);
    const auto property = xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(c, place, nullptr));
    Reply<xcb_get_property_reply_t> margins(xcb_get_property_reply(c, property, nullptr));
    if (!at)
        return std::nullopt;
    std::optional<FrameMargins> published;
    if (margins && margins->format == 32 && margins->type == XCB_ATOM_CARDINAL)
        published = marginsFromFrameExtents(static_cast<const std::uint32_t*>(xcb_get_property_value(margins.get())),
                                            static_cast<std::size_t>(xcb_get_property_value_length(margins.get()) / 4));
    // Qt's pixels are the window system's, scaled down by Qt's scale factor
    // about the screen's corner, which both share.
    const QWindow* handle = window.windowHandle();
    const double scale = handle ? handle->devicePixelRatio() : 1.0;
    const QPoint corner = handle && handle->screen() ? handle->screen()->geometry().topLeft() : QPoint();
    const ScreenPoint client = scaledDown({at->dst_x, at->dst_y}, {corner.x(), corner.y()}, scale);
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
    if (!pending_ || eventType != "xcb_generic_event_t")
        return false;
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        // A window manager that framed the window before mapping it has
        // published the margins already. Otherwise they come later, as a
        // property change.
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id)
            checkFrame();
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == id && property->state == XCB_PROPERTY_NEW_VALUE &&
            property->atom == frameExtentsAtom(xcbConnection()))
            checkFrame();
        break;
    }
    default:
        break;
    }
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
