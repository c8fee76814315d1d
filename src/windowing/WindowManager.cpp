#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <QHash>
#include <QPair>
#include <QThread>
#include <QWindow>
#include <cmath>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace tintora
{

namespace
{

xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// _NET_ACTIVE_WINDOW with source indication 2 (pager): window managers honour
// it where an application's own request may only mark the window urgent.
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
    event.type = Atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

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

QMargins AskFrameExtents(xcb_connection_t *c, QWidget *window, qreal ratio);

} // namespace

QMargins FrameMargins(QWidget *window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry(), client = window->geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    xcb_connection_t *c = X11Connection();
    if (!c)
        return {};
    // One estimate serves every window of the same kind: asking costs a
    // round trip or two, and a window manager that does not answer would
    // make every ask wait.
    // Window managers frame fixed windows differently from resizable ones
    // (openbox draws no grips below them), so that is part of the kind.
    static QHash<QPair<qint64, int>, QMargins> estimates;
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QPair<qint64, int> kind(qint64(window->windowFlags()) | (qint64(fixed) << 32),
                                  int(std::lround(ratio * 100)));
    if (const auto it = estimates.constFind(kind); it != estimates.constEnd())
        return *it;
    const QMargins estimate = AskFrameExtents(c, window, ratio);
    estimates.insert(kind, estimate);
    return estimate;
}

namespace
{

QMargins AskFrameExtents(xcb_connection_t *c, QWidget *window, qreal ratio)
{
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
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (auto known = ReadFrameExtents(c, id, extents, ratio))
        return *known;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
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

} // namespace

void PlaceFrame(QWidget *window, const QPoint &frameTopLeft)
{
    if (!window)
        return;
    const bool framed = window->frameGeometry() != window->geometry();
    if (!framed && window->testAttribute(Qt::WA_WState_Created)) {
        const QMargins margins = FrameMargins(window);
        window->move(frameTopLeft + QPoint(margins.left(), margins.top()));
        return;
    }
    window->move(frameTopLeft);
}

void SetWindowTopmost(QWidget *window, bool on)
{
    if (!window)
        return;
    if (QWindow *handle = window->windowHandle()) {
        // Changing the flag on the native window updates _NET_WM_STATE_ABOVE
        // in place; QWidget::setWindowFlags would hide and re-show the window.
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool IsWindowTopmost(const QWidget *window)
{
    if (!window)
        return false;
    if (const QWindow *handle = window->windowHandle())
        return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BringToFront(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    RequestActivation(window->windowHandle());
}

} // namespace tintora
