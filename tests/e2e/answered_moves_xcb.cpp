// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Moves the X pointer to each point given, in turn, and after each move
// waits until the client of WINDOW has read it:
//   answered_moves WINDOW X Y [X Y ...]
// Qt reads a motion event only when no newer one waits behind it, so two
// moves sent while the client is busy reach it as one. Here each move is
// followed by a _NET_WM_PING to the window. The client answers the ping
// in the order of its events, so its answer means it has read the move,
// and the next move is sent only then. The client also answers a first
// ping before any move, so a client still busy drawing a window it has
// just shown gets the moves only once it is ready for them.
// Fails when an answer has not come within 10 s.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

struct Display {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_atom_t protocols;
    xcb_atom_t ping;
};

// Sends a ping with `stamp` and waits for the client's answer, which it
// sends to the root window.
bool answered(const Display& d, xcb_window_t window, std::uint32_t stamp)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = d.protocols;
    event.data.data32[0] = d.ping;
    event.data.data32[1] = stamp;
    event.data.data32[2] = window;
    // With no event mask the event goes to the client that made the window.
    xcb_send_event(d.c, 0, window, 0, reinterpret_cast<const char*>(&event));
    xcb_flush(d.c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(d.c)) {
            bool answer = false;
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                answer = m->type == d.protocols && m->data.data32[0] == d.ping && m->data.data32[1] == stamp;
            }
            std::free(e);
            if (answer)
                return true;
        }
        if (xcb_connection_has_error(d.c))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(d.c), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: answered_moves WINDOW X Y [X Y ...]\n", stderr);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fputs("answered_moves: no X display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const Display d{c, screens.data->root, atom(c, "WM_PROTOCOLS"), atom(c, "_NET_WM_PING")};
    // The answer goes to the root window for its structure's listeners.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, d.root, XCB_CW_EVENT_MASK, &mask);

    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    std::uint32_t stamp = 1;
    if (!answered(d, window, stamp++)) {
        std::fprintf(stderr, "answered_moves: window %s did not answer before the first move\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const auto x = static_cast<std::int16_t>(std::atoi(argv[i]));
        const auto y = static_cast<std::int16_t>(std::atoi(argv[i + 1]));
        xcb_warp_pointer(c, XCB_NONE, d.root, 0, 0, 0, 0, x, y);
        if (!answered(d, window, stamp++)) {
            std::fprintf(stderr, "answered_moves: window %s did not answer after the move to %d, %d\n", argv[1], x, y);
            return 1;
        }
    }
    xcb_disconnect(c);
    return 0;
}
