#pragma once

#include <QSize>
#include <optional>

class QScreen;

namespace tintora
{

// What the X server itself says about a screen, for the display facts that
// Qt's scaled, rounded logical geometry cannot give exactly. Nothing when the
// program does not run on X11.

// The screen's size in device pixels: its RandR monitor's, or the root
// window's when the display has just one screen.
std::optional<QSize> X11ScreenPixels(const QScreen *screen);

// The dots per inch the desktop sets for its text and layout: Xft/DPI from
// the XSETTINGS manager, else Xft.dpi from the resource database, rounded.
std::optional<int> X11DesktopDpi();

} // namespace tintora
