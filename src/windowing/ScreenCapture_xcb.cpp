// The still image of the screen, from the X server through a connection of
// its own, so that nothing waits on the program's windows meanwhile.
#include "windowing/ScreenCapture.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <vector>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace tintora
{

namespace
{

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Closes the connection on every way out of CaptureScreen(), failures included.
struct ConnectionCloser {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

QString AtomName(xcb_connection_t *c, xcb_atom_t atom)
{
    Reply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!name)
        return QString();
    // The name in the reply has no terminating zero, so its length must be passed along.
    return QString::fromUtf8(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
}

// RandR 1.5 monitors, clipped to the root window; empty where the server
// has no such list.
QList<ScreenMonitor> RandrMonitors(xcb_connection_t *c, const xcb_screen_t *screen)
{
    QList<ScreenMonitor> monitors;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_randr_id);
    if (!ext || !ext->present)
        return monitors;
    // A client has to state the RandR version it speaks before using it. A server that answers 1.4
    // has no monitor list; the result is then empty and CaptureScreen() takes the whole root as
    // one monitor.
    Reply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return monitors;
    // The 1 asks for active monitors only.
    Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
    if (!reply)
        return monitors;
    const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        // The server refuses an image request that reaches outside the root window, and one
        // refused strip fails the whole capture. On a root 1920 wide, a monitor at x 1800 with
        // width 400 is cut to 120.
        const QRect rect = QRect(it.data->x, it.data->y, it.data->width, it.data->height).intersected(root);
        if (rect.isEmpty())
            continue;
        monitors.append({AtomName(c, it.data->name), rect, it.data->primary != 0});
    }
    return monitors;
}

// The visual found points into the connection's setup data, so it is valid only while the
// connection is open.
const xcb_visualtype_t *RootVisual(const xcb_screen_t *screen)
{
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data;
    return nullptr;
}

// Puts the layout together from two places: the pixel size and padding come from the pixmap format
// of the root's depth, the colour masks from the root's visual. The two sizes differ: depth 24 is
// commonly stored in 32 bits per pixel.
bool RootLayout(const xcb_setup_t *setup, const xcb_screen_t *screen, PixelLayout &layout)
{
    const xcb_visualtype_t *visual = RootVisual(screen);
    if (!visual ||
        (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth != screen->root_depth)
            continue;
        layout.bitsPerPixel = f.data->bits_per_pixel;
        layout.scanlinePad = f.data->scanline_pad;
        layout.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
        layout.redMask = visual->red_mask;
        layout.greenMask = visual->green_mask;
        layout.blueMask = visual->blue_mask;
        return IsReadableLayout(layout);
    }
    return false;
}

// Rows per request, so that no single reply of a large monitor gets huge.
constexpr int kStripRows = 256;

} // namespace

ScreenFrame CaptureScreen(QString *error)
{
    // Gives every failure the same form: a null frame, with the reason stored if the caller passed
    // a place for it.
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return ScreenFrame();
    };
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t *c = connection.get();
    // A failed connection is not null, so the error has to be asked for.
    if (xcb_connection_has_error(c))
        return fail(QStringLiteral("cannot connect to the X server"));
    const xcb_setup_t *setup = xcb_get_setup(c);
    auto roots = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && roots.rem; ++i)
        xcb_screen_next(&roots);
    const xcb_screen_t *screen = roots.data;
    if (!screen)
        return fail(QStringLiteral("the X server has no such screen"));
    PixelLayout layout;
    if (!RootLayout(setup, screen, layout))
        return fail(QStringLiteral("the screen's color format cannot be read"));

    ScreenFrame frame;
    frame.monitors = RandrMonitors(c, screen);
    if (frame.monitors.isEmpty())
        frame.monitors.append(
            {QString(), QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels), true});
    frame.image = QImage(screen->width_in_pixels, screen->height_in_pixels, QImage::Format_ARGB32);
    if (frame.image.isNull())
        return fail(QStringLiteral("not enough memory for a picture of the screen"));
    // A new QImage holds arbitrary data. Clearing it gives alpha 0 to what no strip covers: beside
    // a 1080-row monitor, one of 1024 rows aligned at the top leaves rows 1024 to 1079
    // transparent.
    frame.image.fill(Qt::transparent);

    // All requests first, then the replies: one round trip's wait in all.
    struct Strip {
        // The reply does not say where its pixels belong, so the rectangle is kept with the
        // cookie.
        QRect rect;
        xcb_get_image_cookie_t cookie;
    };
    std::vector<Strip> strips;
    for (const ScreenMonitor &m : frame.monitors) {
        for (int y = m.rect.top(); y <= m.rect.bottom(); y += kStripRows) {
            // QRect's bottom() is the last row itself, hence the + 1. A monitor of 1080 rows at y
            // 0 gives four strips of 256 and, from y 1024, one of 1080 - 1024 = 56.
            const QRect rect(m.rect.left(), y, m.rect.width(), std::min(kStripRows, m.rect.bottom() + 1 - y));
            // Only sends the request; the wait is in the next loop. ~0u asks for all bit planes.
            strips.push_back({rect, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                                  int16_t(rect.x()), int16_t(rect.y()),
                                                  uint16_t(rect.width()), uint16_t(rect.height()), ~0u)});
        }
    }
    bool ok = true;
    for (const Strip &s : strips) {
        Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(c, s.cookie, nullptr));
        if (!image)
            ok = false;
        // After a failure the remaining replies are still fetched and freed, but no longer copied.
        if (!ok)
            continue;
        // The layout was worked out for the root's depth, so pixels of another depth would be
        // misread. The data length lets CopyServerImage() reject a reply too short for its strip.
        ok = image->depth == screen->root_depth &&
             CopyServerImage(xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get()),
                             s.rect.width(), s.rect.height(), layout, frame.image, s.rect.topLeft());
    }
    if (!ok || strips.empty())
        return fail(QStringLiteral("the X server sent no picture of the screen"));
    return frame;
}

} // namespace tintora
