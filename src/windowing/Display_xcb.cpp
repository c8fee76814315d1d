/*
 * Asks the X server itself for its vendor string, a screen's size in device pixels and the
 * desktop's dots per inch. The three public functions start from X11Connection() and give an empty
 * result when there is none. The helpers that query the server block until the reply comes and
 * treat a missing one as no value, so a failed request moves on to the next source or ends in no
 * answer. Nothing is cached here between calls.
 */
#include "windowing/Display_xcb.h"

#include "windowing/Display.h"
#include "windowing/X11Connection_xcb.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace tintora::xcb
{

namespace
{

// xcb allocates its replies with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Takes the first screen, whichever one the connection was opened for; the selection for screen 0
// in DesktopDpi() matches this choice.
xcb_screen_t *FirstRoot(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// With onlyIfExists the server does not create an unknown name but answers XCB_ATOM_NONE, the same
// value a failed request gives here.
xcb_atom_t Atom(xcb_connection_t *c, const char *name, bool onlyIfExists)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray AtomName(xcb_connection_t *c, xcb_atom_t atom)
{
    Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return {};
    return QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// A whole property of any type, at most 1 MB.
QByteArray Property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return {};
    // The length counts 4-byte units: 1 << 18 of them are 1,048,576 bytes.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 18), nullptr));
    // Format 8 means byte data; an unset property comes back with format 0 and ends here too.
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Compares `name` with each active monitor's own name, then with its outputs' names. Without a
// match a lone monitor is taken anyway, while two or more give nothing rather than a guess.
std::optional<QSize> MonitorPixels(xcb_connection_t *c, xcb_window_t root, const QString &name)
{
    // This reply belongs to the connection and must not be freed, hence no Reply around it.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return std::nullopt;
    Reply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    // The monitor list came with RandR 1.5, so a 1.4 server stops here.
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return std::nullopt;
    Reply<xcb_randr_get_monitors_reply_t> monitors(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
    if (!monitors)
        return std::nullopt;
    std::optional<QSize> only;
    int count = 0;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const QSize size(it.data->width, it.data->height);
        ++count;
        only = size;
        if (QString::fromLatin1(AtomName(c, it.data->name)) == name)
            return size;
        // Qt names a monitor's screen after its output when the monitor has one.
        const xcb_randr_output_t *outputs = xcb_randr_monitor_info_outputs(it.data);
        for (int i = 0; i < xcb_randr_monitor_info_outputs_length(it.data); ++i) {
            Reply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
                c, xcb_randr_get_output_info(c, outputs[i], XCB_CURRENT_TIME), nullptr));
            if (!info)
                continue;
            const QByteArray output(
                reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                xcb_randr_get_output_info_name_length(info.get()));
            if (QString::fromLatin1(output) == name)
                return size;
        }
    }
    return count == 1 ? only : std::nullopt;
}

} // namespace

QString ServerVendor()
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return QString();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return QString();
    // The vendor string has no terminating zero, so its length must go along.
    return QString::fromLatin1(xcb_setup_vendor(setup), xcb_setup_vendor_length(setup)).trimmed();
}

std::optional<QSize> ScreenPixels(const QScreen *screen)
{
    xcb_connection_t *c = X11Connection();
    if (!c || !screen)
        return std::nullopt;
    xcb_screen_t *root = FirstRoot(c);
    if (!root)
        return std::nullopt;
    if (auto size = MonitorPixels(c, root->root, screen->name()))
        return size;
    // The root window spans all monitors: two of 1920x1080 side by side make it 3840 wide, so its
    // size fits a screen only when there is just one.
    if (QGuiApplication::screens().size() == 1)
        return QSize(root->width_in_pixels, root->height_in_pixels);
    return std::nullopt;
}

std::optional<int> DesktopDpi()
{
    xcb_connection_t *c = X11Connection();
    if (!c)
        return std::nullopt;
    xcb_screen_t *root = FirstRoot(c);
    if (!root)
        return std::nullopt;
    // The settings manager owns the selection _XSETTINGS_S<screen>; its
    // window carries the settings.
    const xcb_atom_t selection = Atom(c, "_XSETTINGS_S0", true);
    if (selection != XCB_ATOM_NONE) {
        Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
        if (owner && owner->owner != XCB_WINDOW_NONE) {
            // A stored Xft/DPI of 98304 means 98304 / 1024 = 96 dots per inch.
            const QByteArray settings = Property(c, owner->owner, Atom(c, "_XSETTINGS_SETTINGS", true));
            if (const auto dpi = XSettingsDpi(settings))
                return int(std::lround(*dpi));
        }
    }
    // Reached when no settings manager is running or its settings name no resolution.
    const QByteArray resources = Property(c, root->root, XCB_ATOM_RESOURCE_MANAGER);
    if (const auto dpi = XftDpiFromResources(resources))
        return int(std::lround(*dpi));
    return std::nullopt;
}

} // namespace tintora::xcb
