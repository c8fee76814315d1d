// Another program's grabs, for the pick's end-to-end tests.
//
//   pick_grabber hold pointer|keyboard [ms]   grabs and holds (until ended,
//                                              or for ms), prints "held"
//   pick_grabber probe                         tries to grab both at once:
//                                              "free" (exit 0) or "held" (1)
//   pick_grabber cursor                        prints the serial of the
//                                              cursor the screen shows
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{

volatile std::sig_atomic_t g_stop = 0;

bool GrabPointer(xcb_connection_t *c, xcb_window_t root)
{
    auto *r =
        xcb_grab_pointer_reply(c,
                               xcb_grab_pointer(c, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr);
    const bool ok = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(r);
    return ok;
}

bool GrabKeyboard(xcb_connection_t *c, xcb_window_t root)
{
    auto *r = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool ok = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(r);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pick_grabber hold pointer|keyboard [ms] | probe | cursor\n");
        return 2;
    }
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "pick_grabber: cannot connect to the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (std::strcmp(argv[1], "probe") == 0) {
        const bool pointer = GrabPointer(c, root);
        const bool keyboard = GrabKeyboard(c, root);
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        // Disconnected, so that a leak check at exit has nothing to report
        // (and no reason to end before the answer is out).
        xcb_disconnect(c);
        std::printf("%s\n", pointer && keyboard ? "free" : "held");
        return pointer && keyboard ? 0 : 1;
    }
    if (std::strcmp(argv[1], "cursor") == 0) {
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
        auto *r = xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr);
        xcb_disconnect(c);
        if (!r)
            return 1;
        std::printf("%u\n", unsigned(r->cursor_serial));
        std::free(r);
        return 0;
    }
    if (std::strcmp(argv[1], "hold") == 0 && argc >= 3) {
        const bool keyboard = std::strcmp(argv[2], "keyboard") == 0;
        if (!(keyboard ? GrabKeyboard(c, root) : GrabPointer(c, root))) {
            std::fprintf(stderr, "pick_grabber: could not grab\n");
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        const int ms = argc >= 4 ? std::atoi(argv[3]) : -1;
        for (int waited = 0; !g_stop && (ms < 0 || waited < ms); waited += 10)
            usleep(10000);
        xcb_disconnect(c);
        return 0;
    }
    std::fprintf(stderr, "pick_grabber: unknown mode %s\n", argv[1]);
    return 2;
}
