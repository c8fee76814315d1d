/*
 * Fetches Qt's X11 connection and looks up atoms on a given connection, waiting for the server's
 * reply each time.
 */
#include "windowing/X11Connection_xcb.h"

#include <QGuiApplication>

#include <cstdlib>

namespace tintora::xcb
{

xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create the atom when the name is new.
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

} // namespace tintora::xcb
