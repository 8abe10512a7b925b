// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Starts a program and times it from launch to the moment the window
// manager maps its first window, then leaves it running.
//   startup_probe [--log FILE] COMMAND [ARGS...]
// Prints "PID MILLISECONDS WINDOW" (WINDOW: the program's own top-level
// window, in hex) and exits 0; exits 1, with the program ended, when no
// window of it appears within 30 s.
//
// The probe listens on the root window before the program starts, so it
// cannot miss the event: a window manager maps the frame it puts around a
// client as a child of the root, and that MapNotify is the moment counted.
// Without a window manager the client itself is the root's child.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool ownedBy(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid)
{
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    return r && r->format == 32 && xcb_get_property_value_length(r.get()) == 4 &&
           *static_cast<std::uint32_t*>(xcb_get_property_value(r.get())) ==
               static_cast<std::uint32_t>(pid);
}

// The program's window at or below w (a frame holds the client a level or
// two down), or none.
xcb_window_t findOwned(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid,
                       int depth)
{
    if (ownedBy(c, w, pidAtom, pid))
        return w;
    if (depth == 0)
        return XCB_WINDOW_NONE;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr),
                                       &std::free);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (xcb_window_t found = findOwned(c, children[i], pidAtom, pid, depth - 1))
            return found;
    return XCB_WINDOW_NONE;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* log = "/dev/null";
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--log") == 0) {
        log = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--log FILE] COMMAND [ARGS...]\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in force before the program starts.
    if (xcb_generic_error_t* e =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK,
                                                                      &mask))) {
        std::free(e);
        std::fprintf(stderr, "startup_probe: cannot watch the root window\n");
        return 2;
    }

    const Clock::time_point launch = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (pid == 0) {
        const int fd = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        close(xcb_get_file_descriptor(c));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    const Clock::time_point deadline = launch + std::chrono::seconds(30);
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: %s ended before mapping a window\n",
                             argv[first]);
                return 1;
            }
            poll(&pfd, 1, 20);
            continue;
        }
        const Clock::time_point seen = Clock::now();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect) {
                if (xcb_window_t own = findOwned(c, map->window, pidAtom, pid, 2)) {
                    const double ms =
                        std::chrono::duration<double, std::milli>(seen - launch).count();
                    std::printf("%d %.1f 0x%x\n", static_cast<int>(pid), ms, own);
                    std::free(event);
                    return 0;
                }
            }
        }
        std::free(event);
    }
    std::fprintf(stderr, "startup_probe: no window of %s within 30 s\n", argv[first]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
}
