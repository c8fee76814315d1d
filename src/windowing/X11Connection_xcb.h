#pragma once

#include <xcb/xcb.h>

namespace tintora::xcb
{

// The application's own connection to the X server; null when the program
// does not run on X11 (offscreen, Wayland) or has no application yet.
xcb_connection_t *X11Connection();

// The atom of that name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name);

} // namespace tintora::xcb
