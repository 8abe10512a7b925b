// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowName.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <map>
#include <xcb/xcb.h>

namespace darken {

namespace {

xcb_connection_t* xcbConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t utf8StringAtom(xcb_connection_t* c)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static constexpr char kName[] = "UTF8_STRING";
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
        if (r)
            atom = r->atom;
        std::free(r);
    }
    return atom;
}

// Qt hands the title to Xlib, which converts it by the locale's character
// set. Only a UTF-8 locale gives the right result.
bool localeConvertsTitles()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool plainAscii(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

QWindow* windowWithId(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [id](QWindow* w) {
        return w->handle() && static_cast<xcb_window_t>(w->winId()) == id;
    });
    return found == windows.end() ? nullptr : *found;
}

// Qt writes WM_NAME whenever a window is made and whenever its title is
// set, even to the same text, and tells nobody. The X server reports each
// write as a property change, so the name is written again after each of
// Qt's. Our own writes are reported too; counting them keeps them from
// being answered. Should one of Qt's be counted as ours instead, ours comes
// after it and is answered in its place, so the last write is always ours.
class NameKeeper : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom != XCB_ATOM_WM_NAME || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        const auto own = ownWrites_.find(change->window);
        if (own != ownWrites_.end()) {
            if (--own->second == 0)
                ownWrites_.erase(own);
            return false;
        }
        if (QWindow* window = windowWithId(change->window); window && rewrite(*window))
            ++ownWrites_[change->window];
        return false;
    }

private:
    // The title as UTF-8, labelled so. Plain ASCII reads the same in every
    // character set and is left as Qt wrote it.
    static bool rewrite(QWindow& window)
    {
        const QByteArray title = window.title().toUtf8();
        xcb_connection_t* c = xcbConnection();
        if (plainAscii(title) || !c)
            return false;
        const xcb_atom_t utf8 = utf8StringAtom(c);
        if (utf8 == XCB_ATOM_NONE)
            return false;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                            XCB_ATOM_WM_NAME, utf8, 8, static_cast<std::uint32_t>(title.size()),
                            title.constData());
        xcb_flush(c);
        return true;
    }

    std::map<xcb_window_t, int> ownWrites_; // reports still to come, by window
};

} // namespace

void keepWindowNamesReadable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || localeConvertsTitles())
        return;
    // Lives as long as the application does.
    static NameKeeper keeper;
    qGuiApp->installNativeEventFilter(&keeper);
}

} // namespace darken
