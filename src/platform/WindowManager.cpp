/*
 * Switches a window's stay-on-top state and brings windows to the front. The state lives on the
 * native window once there is one and on the widget before that, so setting and reading must look
 * in the same order. BringToFront() asks through Qt first and then sends the window manager an X11
 * message, which is skipped where there is no X11 connection.
 */
#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace tintora
{

namespace
{

// Null without an application object or when Qt does not run on X11.
xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 makes the server create a name it does not know yet. The reply belongs to the caller and
// is freed here.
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
    // Sent to the root window with the masks under which a window manager listens there.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // Without this the message could stay in xcb's buffer.
    xcb_flush(c);
}

} // namespace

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
    // Showing creates the native window if needed, so the handle passed on below exists.
    window->show();
    window->raise();
    window->activateWindow();
    RequestActivation(window->windowHandle());
}

} // namespace tintora
