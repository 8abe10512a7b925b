// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DesktopCalls.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>
#include <xcb/xcb.h>

namespace darken {

namespace {

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
}

// Sends a startup-notification message in pieces of 20 bytes, with its
// final zero byte, as window managers and launchers read it.
void sendStartupMessage(xcb_connection_t* c, xcb_window_t from, const std::string& message)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t begin = atomNamed(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atomNamed(c, "_NET_STARTUP_INFO");
    const std::size_t length = message.size() + 1;
    for (std::size_t sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = sent == 0 ? begin : more;
        const std::size_t n = std::min<std::size_t>(20, length - sent);
        std::memcpy(event.data.data8, message.c_str() + sent, n);
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
}

// A value of a startup-notification message, quoted.
std::string quoted(const std::string& value)
{
    std::string out = "\"";
    for (const char ch : value) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + '"';
}

} // namespace

// A window manager reads a new startup id on a window it already shows as
// the launch's request to activate it. The request carries the launch's
// time, which is later than the game's last input.
void activateOnX11(QWidget& window, const std::string& startupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!x11 || !id) {
        window.activateWindow();
        return;
    }
    xcb_connection_t* c = x11->connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atomNamed(c, "_NET_STARTUP_ID"),
                        atomNamed(c, "UTF8_STRING"), 8, static_cast<uint32_t>(startupId.size()),
                        startupId.data());
    window.activateWindow();
    sendStartupMessage(c, id, "remove: ID=" + quoted(startupId));
    xcb_flush(c);
}

// An X11 window manager decides the focus from the startup id alone.
bool takeForeground(QWidget&)
{
    return false;
}

} // namespace darken
