// Rewrites what the window manager announces: _NET_SUPPORTED on the root
// window becomes exactly the atoms named, as a window manager that supports
// only those would set it.
//
//   wm_announce ATOM...
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

xcb_atom_t Intern(xcb_connection_t *c, const char *name)
{
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char **argv)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wm_announce: cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<xcb_atom_t> atoms;
    for (int i = 1; i < argc; ++i)
        atoms.push_back(Intern(c, argv[i]));
    const xcb_void_cookie_t cookie =
        xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, Intern(c, "_NET_SUPPORTED"),
                                    XCB_ATOM_ATOM, 32, uint32_t(atoms.size()), atoms.data());
    if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
        std::fprintf(stderr, "wm_announce: the X server refused the property (error %d)\n",
                     error->error_code);
        std::free(error);
        return 1;
    }
    std::printf("announced %zu atoms\n", atoms.size());
    xcb_disconnect(c);
    return 0;
}
