#include "windowing/Display_xcb.h"

#include "windowing/X11Connection_xcb.h"

namespace tintora::xcb
{

QString ServerVendor()
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return QString();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return QString();
    return QString::fromLatin1(xcb_setup_vendor(setup), xcb_setup_vendor_length(setup)).trimmed();
}

} // namespace tintora::xcb
