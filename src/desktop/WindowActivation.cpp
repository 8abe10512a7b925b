// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowActivation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <xcb/xcb.h>

namespace darken {

namespace {

// How long the desktop has to give the window the focus before it asks
// for attention instead.
constexpr int kFocusTimeMs = 500;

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

// Qt's Wayland platform takes the activation token from the environment
// when it asks the compositor to activate a window, and removes it there.
void activateOnWayland(QWidget& window, const std::string& token)
{
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.activateWindow();
    // A compositor without activation leaves the token unused. It goes, so
    // that no later request passes it off as its own.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace

void activateWindowWithToken(QWidget& window, const std::string& token)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (token.empty())
        window.activateWindow();
    else if (platform.startsWith(QLatin1String("wayland")))
        activateOnWayland(window, token);
    else if (platform == QLatin1String("xcb"))
        activateOnX11(window, token);
    else
        window.activateWindow();
    QTimer::singleShot(kFocusTimeMs, &window, [guarded = QPointer<QWidget>(&window)] {
        if (guarded && guarded->isVisible() && !guarded->isActiveWindow())
            QApplication::alert(guarded);
    });
}

} // namespace darken
