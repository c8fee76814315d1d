/*
 * Tests an X display by connecting to it and looking at the chosen screen. The name is parsed
 * first for the identity, then the connection's error state, the screen and its visuals are
 * checked in turn. The first failure sets the problem text.
 */
#include "windowing/WindowingPlatform.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace tintora
{

namespace
{

// Depths under 15 bits are passed over; one TrueColor or DirectColor visual at any other depth is
// enough, whatever the root depth.
bool CanDrawOn(const xcb_screen_t *screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth < 15)
            continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals))
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                visuals.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR)
                return true;
    }
    return false;
}

} // namespace

DisplayProbe ProbeX11Display(const QByteArray &display)
{
    DisplayProbe probe;
    if (display.isEmpty()) {
        probe.problem = QStringLiteral("no X display: DISPLAY is not set");
        return probe;
    }
    const QString name = QString::fromLocal8Bit(display);
    char *host = nullptr;
    int number = 0;
    int screenNumber = 0;
    if (!xcb_parse_display(display.constData(), &host, &number, &screenNumber)) {
        probe.problem = QStringLiteral("cannot open display %1").arg(name);
        return probe;
    }
    probe.identity = X11DisplayIdentity(QString::fromLocal8Bit(host), number);
    // xcb_parse_display allocates the host with malloc, so it is released here once the identity
    // is built.
    std::free(host);

    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for,
    // and every path below ends in xcb_disconnect.
    const int error = xcb_connection_has_error(connection);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        probe.problem =
            QStringLiteral("cannot open display %1: it has no screen %2").arg(name).arg(screenNumber);
    } else if (error != 0) {
        probe.problem = QStringLiteral("cannot open display %1").arg(name);
    } else {
        auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // For ":0.1" the loop steps once; on a server with one screen that leaves rem at 0,
        // reported as a missing screen.
        for (int i = 0; i < screenNumber && roots.rem; ++i)
            xcb_screen_next(&roots);
        if (!roots.rem)
            probe.problem =
                QStringLiteral("cannot open display %1: it has no screen %2").arg(name).arg(screenNumber);
        else if (!CanDrawOn(roots.data))
            probe.problem = QStringLiteral("cannot draw on display %1: it offers no TrueColor or DirectColor "
                                           "visual of 15 bits or more (its screen is %2 bits deep)")
                                .arg(name)
                                .arg(roots.data->root_depth);
    }
    xcb_disconnect(connection);
    return probe;
}

} // namespace tintora
