// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A launcher's part in a test on a Wayland compositor: shows a small window
// of its own, waits until it is the active one, as a launcher that the
// player just used is, gets a token for the program it starts and prints
// it on a line of its own. It then stays, printing "left" when its window
// is no longer the active one, until its standard input ends.
//
// The token comes from the compositor (xdg_activation_v1, asked with the
// keyboard focus), or with --x11 from a launch announced on the X display
// as an X11 launcher announces one (startup notification "new:"), whose id
// a compositor also takes as an activation token. A compositor without a
// keyboard on its seat tells the window only that it is active.
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

struct Launcher {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* shell = nullptr;
    xdg_activation_v1* activation = nullptr;
    wl_surface* surface = nullptr;
    bool configured = false;
    bool focused = false; // the keyboard focus, or the active state
    bool left = false;
    uint32_t serial = 0;
    std::string token;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* l = static_cast<Launcher*>(data);
    auto bind = [&](const wl_interface* kind, uint32_t version) {
        return wl_registry_bind(registry, name, kind, version);
    };
    if (!std::strcmp(interface, wl_compositor_interface.name))
        l->compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    else if (!std::strcmp(interface, wl_shm_interface.name))
        l->shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    else if (!std::strcmp(interface, wl_seat_interface.name) && !l->seat)
        l->seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 1));
    else if (!std::strcmp(interface, xdg_wm_base_interface.name))
        l->shell = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 1));
    else if (!std::strcmp(interface, xdg_activation_v1_interface.name))
        l->activation = static_cast<xdg_activation_v1*>(bind(&xdg_activation_v1_interface, 1));
}
void globalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener{global, globalRemoved};

void ping(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener shellListener{ping};

void surfaceConfigure(void* data, xdg_surface* surface, uint32_t serial)
{
    xdg_surface_ack_configure(surface, serial);
    static_cast<Launcher*>(data)->configured = true;
}
const xdg_surface_listener surfaceListener{surfaceConfigure};

void lost(Launcher* l)
{
    if (!l->token.empty() && !l->left) {
        l->left = true;
        std::puts("left");
        std::fflush(stdout);
    }
}

void toplevelConfigure(void* data, xdg_toplevel*, int32_t, int32_t, wl_array* states)
{
    auto* l = static_cast<Launcher*>(data);
    bool active = false;
    for (std::size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
        active |= static_cast<const uint32_t*>(states->data)[i] == XDG_TOPLEVEL_STATE_ACTIVATED;
    if (active)
        l->focused = true;
    else if (l->focused)
        lost(l);
}
void toplevelClose(void*, xdg_toplevel*) {}
void bounds(void*, xdg_toplevel*, int32_t, int32_t) {}
void capabilitiesOfShell(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener toplevelListener{toplevelConfigure, toplevelClose, bounds, capabilitiesOfShell};

void keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
void enter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*)
{
    auto* l = static_cast<Launcher*>(data);
    if (surface == l->surface) {
        l->focused = true;
        l->serial = serial;
    }
}
void leave(void* data, wl_keyboard*, uint32_t, wl_surface* surface)
{
    auto* l = static_cast<Launcher*>(data);
    if (surface == l->surface)
        lost(l);
}
void key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void repeat(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener keyboardListener{keymap, enter, leave, key, modifiers, repeat};

void capabilities(void* data, wl_seat* seat, uint32_t caps)
{
    static bool listening = false;
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !listening) {
        listening = true;
        wl_keyboard_add_listener(wl_seat_get_keyboard(seat), &keyboardListener, data);
    }
}
void seatName(void*, wl_seat*, const char*) {}
const wl_seat_listener seatListener{capabilities, seatName};

void done(void* data, xdg_activation_token_v1*, const char* token)
{
    static_cast<Launcher*>(data)->token = token;
}
const xdg_activation_token_v1_listener tokenListener{done};

// A white buffer, so that the compositor maps the window.
wl_buffer* whiteBuffer(wl_shm* shm, int width, int height)
{
    const int stride = width * 4, size = stride * height;
    const int fd = memfd_create("launcher", 0);
    if (fd < 0 || ftruncate(fd, size) != 0)
        return nullptr;
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    std::memset(pixels, 0xff, size);
    munmap(pixels, size);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// Dispatches events until `ready` holds or the display goes; gives up
// after `rounds` quiet waits of 100 ms.
template <typename Ready>
bool dispatchUntil(wl_display* display, Ready ready, int rounds)
{
    while (!ready()) {
        wl_display_flush(display);
        pollfd in{wl_display_get_fd(display), POLLIN, 0};
        const int n = poll(&in, 1, 100);
        if (n < 0)
            return false;
        if (n == 0 && --rounds <= 0)
            return false;
        if (n > 0 && wl_display_dispatch(display) < 0)
            return false;
    }
    return true;
}

// Announces a launch on the X display, with the X server's time now, and
// returns its id; empty where there is no X display.
std::string announceX11Launch()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return {};
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // A property changed on the window brings the server's time.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 8, "launcher");
    xcb_flush(c);
    uint32_t now = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool property = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
        if (property)
            now = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (property)
            break;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    };
    const std::string id = "launcher-" + std::to_string(getpid()) + "_TIME" + std::to_string(now);
    const std::string message = "new: ID=" + id + " NAME=samurai-darken SCREEN=0 BIN=samurai-darken";
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN"), more = atom("_NET_STARTUP_INFO");
    for (std::size_t sent = 0; sent < message.size() + 1; sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.c_str() + sent, std::min<std::size_t>(20, message.size() + 1 - sent));
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // The connection stays open: a launch whose announcer left is over.
    return id;
}

} // namespace

int main(int argc, char** argv)
{
    const bool fromX11 = argc > 1 && !std::strcmp(argv[1], "--x11");
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("activation_launcher: no Wayland display\n", stderr);
        return 2;
    }
    Launcher l;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &l);
    wl_display_roundtrip(display);
    if (!l.compositor || !l.shm || !l.shell || !l.activation || !l.seat) {
        std::fputs("activation_launcher: the compositor lacks a global this needs\n", stderr);
        return 2;
    }
    xdg_wm_base_add_listener(l.shell, &shellListener, nullptr);
    wl_seat_add_listener(l.seat, &seatListener, &l);
    l.surface = wl_compositor_create_surface(l.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(l.shell, l.surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, &l);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, &l);
    xdg_toplevel_set_title(toplevel, "launcher");
    xdg_toplevel_set_app_id(toplevel, "launcher");
    wl_surface_commit(l.surface);
    if (!dispatchUntil(display, [&] { return l.configured; }, 50))
        return 1;
    wl_surface_attach(l.surface, whiteBuffer(l.shm, 64, 64), 0, 0);
    wl_surface_commit(l.surface);
    if (!dispatchUntil(display, [&] { return l.focused; }, 50)) {
        std::fputs("activation_launcher: the window never became the active one\n", stderr);
        return 1;
    }
    if (fromX11) {
        l.token = announceX11Launch();
        if (l.token.empty()) {
            std::fputs("activation_launcher: no X display to announce the launch on\n", stderr);
            return 2;
        }
    } else {
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(l.activation);
        xdg_activation_token_v1_add_listener(request, &tokenListener, &l);
        xdg_activation_token_v1_set_serial(request, l.serial, l.seat);
        xdg_activation_token_v1_set_surface(request, l.surface);
        xdg_activation_token_v1_set_app_id(request, "samurai-darken");
        xdg_activation_token_v1_commit(request);
        if (!dispatchUntil(display, [&] { return !l.token.empty(); }, 50))
            return 1;
    }
    std::printf("%s\n", l.token.c_str());
    std::fflush(stdout);

    // Until standard input ends.
    for (;;) {
        wl_display_flush(display);
        pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {0, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            return 1;
        if (fds[1].revents) {
            char byte;
            if (read(0, &byte, 1) <= 0)
                return 0;
        }
        if (fds[0].revents && wl_display_dispatch(display) < 0)
            return 1;
    }
}
