#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QScreen;

// What the X server itself says about the display, for the facts that Qt's
// scaled, rounded logical geometry cannot give exactly. Each is empty or
// nothing when the program does not run on X11.
namespace tintora::xcb
{

// The X server's vendor string, e.g. "The X.Org Foundation".
QString ServerVendor();

// The screen's size in device pixels: its RandR monitor's, or the root
// window's when the display has just one screen.
std::optional<QSize> ScreenPixels(const QScreen *screen);

// The dots per inch the desktop sets for its text and layout: Xft/DPI from
// the XSETTINGS manager, else Xft.dpi from the resource database, rounded.
std::optional<int> DesktopDpi();

} // namespace tintora::xcb
