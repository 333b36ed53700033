// Starts a program and prints the milliseconds from its start to the mapping of its
// first top-level window, seen as a MapNotify on the root window; then ends it.
//
//     redazo-map-probe PROGRAM [ARGUMENTS...]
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
#include <memory>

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

// True once a top-level window (one the program manages itself is skipped) is mapped.
bool TopLevelMapped(xcb_generic_event_t* event) {
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
        return false;
    }
    return !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 1;
    }
    Connection x;
    if (xcb_connection_has_error(x.connection)) {
        std::fprintf(stderr, "map-probe: cannot connect to the X server (error %d)\n",
                     xcb_connection_has_error(x.connection));
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server listens before the program starts.
    free(xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr));

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    pollfd watched{xcb_get_file_descriptor(x.connection), POLLIN, 0};
    while (Clock::now() - start < kLimit) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.connection)) {
            const bool mapped = TopLevelMapped(event);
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
            std::fprintf(stderr, "map-probe: %s ended before mapping a window\n", argv[1]);
            return 1;
        }
        poll(&watched, 1, 50);
    }
    std::fprintf(stderr, "map-probe: %s mapped no window in time\n", argv[1]);
    End(child);
    return 1;
}
