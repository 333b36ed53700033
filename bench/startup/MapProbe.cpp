// Starts a program and prints the milliseconds from its start to the mapping of its
// first top-level window, seen as a MapNotify on the root window; then ends it.
//
//     redazo-map-probe [--title TITLE] PROGRAM [ARGUMENTS...]
//
// Without --title the first top-level window counts that is not override-redirect (one
// the program places itself, such as a menu, is skipped). With it, the first top-level
// window named TITLE counts, override-redirect or not: Wine without a window manager
// places all its windows itself.
//
// Exit status: 0 with the figure on standard output; 1 when the program could not be
// started, ended first, or mapped nothing within 30 seconds.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLimit = std::chrono::seconds(30);

// The X connection; a server that has only just started may refuse the first tries.
struct Connection {
    Connection() {
        for (int attempt = 0; attempt < 50; ++attempt) {
            connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(connection)) {
                return;
            }
            xcb_disconnect(connection);
            poll(nullptr, 0, 100);
        }
        connection = xcb_connect(nullptr, nullptr);
    }
    ~Connection() { xcb_disconnect(connection); }
    xcb_connection_t* connection = nullptr;
};

void End(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The text of a window's property (any type), empty when it has none.
std::string PropertyText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    std::string text;
    if (reply) {
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        free(reply);
    }
    return text;
}

// Which mapped top-level windows count: by name, or any the program does not manage.
struct Watch {
    xcb_connection_t* connection = nullptr;
    const char* title = nullptr;
    xcb_atom_t netName = XCB_ATOM_NONE;

    bool Counts(xcb_generic_event_t* event) const {
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
            return false;
        }
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!title) {
            return !map->override_redirect;
        }
        return PropertyText(connection, map->window, netName) == title ||
               PropertyText(connection, map->window, XCB_ATOM_WM_NAME) == title;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* title = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--title") == 0) {
        title = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--title TITLE] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 1;
    }
    char** command = argv + first;
    Connection x;
    if (xcb_connection_has_error(x.connection)) {
        std::fprintf(stderr, "map-probe: cannot connect to the X server (error %d)\n",
                     xcb_connection_has_error(x.connection));
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection, root, XCB_CW_EVENT_MASK, &mask);
    const Watch watch{x.connection, title,
                      title ? Atom(x.connection, "_NET_WM_NAME") : xcb_atom_t{XCB_ATOM_NONE}};
    // A round trip, so that the server listens before the program starts.
    free(xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr));

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
        std::perror(command[0]);
        return 1;
    }
    pollfd watched{xcb_get_file_descriptor(x.connection), POLLIN, 0};
    while (Clock::now() - start < kLimit) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.connection)) {
            const bool mapped = watch.Counts(event);
            free(event);
            if (mapped) {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("%.1f\n", ms);
                End(child);
                return 0;
            }
        }
        if (xcb_connection_has_error(x.connection)) {
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "map-probe: %s ended before mapping a window\n", command[0]);
            return 1;
        }
        poll(&watched, 1, 50);
    }
    std::fprintf(stderr, "map-probe: %s mapped no window in time\n", command[0]);
    End(child);
    return 1;
}
