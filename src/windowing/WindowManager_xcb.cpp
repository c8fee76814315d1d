#include "windowing/WindowManager_xcb.h"

#include "windowing/X11Connection_xcb.h"

#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace tintora::xcb
{

namespace
{

// The four cardinals of _NET_FRAME_EXTENTS (left, right, top, bottom), when set.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents,
                                         qreal ratio)
{
    xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QMargins> margins;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The window manager counts device pixels; widgets count logical ones.
        auto logical = [ratio](uint32_t device) { return int(std::lround(device / ratio)); };
        margins = QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    }
    free(reply);
    return margins;
}

} // namespace

bool Connected()
{
    return X11Connection() != nullptr;
}

QMargins AskFrameExtents(QWidget *window, qreal ratio)
{
    xcb_connection_t *c = X11Connection();
    if (!c || !window)
        return {};
    // A window whose native window does not exist yet is not given one here:
    // that would change how its first move is taken. A hidden probe of the
    // same kind gets the window manager's estimate instead.
    std::unique_ptr<QWindow> probe;
    xcb_window_t id = 0;
    if (window->testAttribute(Qt::WA_WState_Created)) {
        id = xcb_window_t(window->winId());
    } else {
        // The same flags and size hints: a fixed window gets the frame of a
        // fixed one.
        probe = std::make_unique<QWindow>();
        probe->setFlags(window->windowFlags());
        probe->resize(window->size());
        probe->setMinimumSize(window->minimumSize());
        probe->setMaximumSize(window->maximumSize());
        probe->create();
        id = xcb_window_t(probe->winId());
    }
    const xcb_atom_t extents = InternAtom(c, "_NET_FRAME_EXTENTS");
    if (auto known = ReadFrameExtents(c, id, extents, ratio))
        return *known;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = InternAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    // The answer is a property the window manager sets; a few round trips
    // are enough where it supports the request at all.
    for (int i = 0; i < 20; ++i) {
        if (auto known = ReadFrameExtents(c, id, extents, ratio))
            return *known;
        QThread::msleep(2);
    }
    return {};
}

void RequestActivation(QWindow *window)
{
    xcb_connection_t *c = X11Connection();
    if (!c || !window)
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = InternAtom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

} // namespace tintora::xcb
