// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A finger on KWin's screen, through its fake input. Reads one command a
// line from standard input and sends it at once:
//   down X Y      a finger comes down at X, Y (the screen's pixels)
//   move X Y      it moves there
//   up            it is lifted
//   pause MS      nothing for MS milliseconds (the pace of a stroke)
//   ready         answers "ready" on standard output once the seat has a
//                 touch device, which KWin adds for this connection
// KWin takes fake input only from a program that a desktop file of
// $XDG_DATA_HOME/applications names with X-KDE-Wayland-Interfaces.
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "fake-input-client-protocol.h"

namespace {

struct State {
    org_kde_kwin_fake_input* fakeInput = nullptr;
    wl_seat* seat = nullptr;
    std::uint32_t capabilities = 0;
};

void seatCapabilities(void* data, wl_seat*, std::uint32_t capabilities)
{
    static_cast<State*>(data)->capabilities = capabilities;
}

void seatName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener = {seatCapabilities, seatName};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto* state = static_cast<State*>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        state->fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, std::min(version, 2u)));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !state->seat) {
        state->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        wl_seat_add_listener(state->seat, &kSeatListener, state);
    }
}

void globalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {global, globalRemove};

// Waits for the compositor's events until the seat has a touch device.
// The test's own time limit ends a wait that never ends.
bool waitForTouch(wl_display* display, const State& state)
{
    while (!(state.capabilities & WL_SEAT_CAPABILITY_TOUCH))
        if (wl_display_dispatch(display) < 0)
            return false;
    return true;
}

wl_fixed_t fixed(double v)
{
    return wl_fixed_from_double(v);
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "fake_touch: no Wayland display\n");
        return 1;
    }
    State state;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &state);
    wl_display_roundtrip(display);
    if (!state.fakeInput || !state.seat) {
        std::fprintf(stderr, "fake_touch: the compositor offers no fake input or no seat\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(state.fakeInput, "samurai-darken tests", "touch strokes");
    wl_display_roundtrip(display);

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        double x = 0, y = 0;
        words >> command >> x >> y;
        if (command == "down") {
            org_kde_kwin_fake_input_touch_down(state.fakeInput, 0, fixed(x), fixed(y));
            org_kde_kwin_fake_input_touch_frame(state.fakeInput);
        } else if (command == "move") {
            org_kde_kwin_fake_input_touch_motion(state.fakeInput, 0, fixed(x), fixed(y));
            org_kde_kwin_fake_input_touch_frame(state.fakeInput);
        } else if (command == "up") {
            org_kde_kwin_fake_input_touch_up(state.fakeInput, 0);
            org_kde_kwin_fake_input_touch_frame(state.fakeInput);
        } else if (command == "pause") {
            wl_display_flush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(x)));
        } else if (command == "ready") {
            if (!waitForTouch(display, state)) {
                std::fprintf(stderr, "fake_touch: lost the compositor\n");
                return 1;
            }
            std::cout << "ready" << std::endl;
        } else if (!command.empty()) {
            std::fprintf(stderr, "fake_touch: unknown command %s\n", command.c_str());
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "fake_touch: lost the compositor\n");
            return 1;
        }
    }
    return 0;
}
