// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DesktopCalls.h"

#include <QGuiApplication>
#include <QWidget>
#include <memory>
#include <xcb/xcb.h>

namespace darken {

namespace {

// Asks the X server where a window's client area lies and which frame margins are published for
// it, and recognises the events that make asking worthwhile. askXServerForFrame gives nothing
// without an X11 connection, a native window id or a position reply, while missing margins still
// leave a usable position. tellsOfFrame only inspects an event and leaves the asking to its
// caller. Both use the atom that frameExtentsAtom caches.
struct FreeReply {
    // xcb allocates replies with malloc, so they must go back through free, not delete.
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
    // Kept between calls once found; a failed lookup leaves XCB_ATOM_NONE and is tried again next
    // time.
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

} // namespace

// Both questions go out together, so the answer costs one round trip.
std::optional<ServerFrame> askXServerForFrame(const QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!c || !id)
        return std::nullopt;
    const xcb_atom_t extents = frameExtentsAtom(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The client area's own corner (0, 0), expressed in root window coordinates.
    const auto place = xcb_translate_coordinates(c, id, screen->root, 0, 0);
    // The length counts 32-bit units, so 4 asks for four margins, 16 bytes.
    const auto property = xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(c, place, nullptr));
    Reply<xcb_get_property_reply_t> margins(xcb_get_property_reply(c, property, nullptr));
    if (!at)
        return std::nullopt;
    std::optional<FrameMargins> published;
    // An unset property comes back with format 0 and no type, so the margins stay empty.
    if (margins && margins->format == 32 && margins->type == XCB_ATOM_CARDINAL)
        published = marginsFromFrameExtents(static_cast<const std::uint32_t*>(xcb_get_property_value(margins.get())),
                                            static_cast<std::size_t>(xcb_get_property_value_length(margins.get()) / 4));
    return ServerFrame{{at->dst_x, at->dst_y}, published};
}

bool tellsOfFrame(const QByteArray& eventType, const void* message, const QWidget& window)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0x93 becomes 0x13, a map notify.
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        // A window manager that framed the window before mapping it has
        // published the margins already. Otherwise they come later, as a
        // property change.
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id)
            return true;
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == id && property->state == XCB_PROPERTY_NEW_VALUE &&
            property->atom == frameExtentsAtom(xcbConnection()))
            return true;
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace darken
