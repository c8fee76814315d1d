#pragma once

#include <QByteArray>
#include <QString>

namespace tintora
{

// The desktops whose portal back-ends differ in what they need installed.
enum class PortalDesktop {
    Gnome,
    Kde,
    Wlroots, // sway, Hyprland, river, Wayfire and the other wlroots compositors
    Other,
};

// The desktop named in XDG_CURRENT_DESKTOP, a colon-separated list such as
// "ubuntu:GNOME" whose first known entry counts.
PortalDesktop PortalDesktopFrom(const QByteArray &currentDesktop);

// What to install so that picking through the portal works there, in one
// sentence: the portal, the desktop's back-end and what that back-end runs.
QString PortalInstallHint(PortalDesktop desktop);

// For the desktop this program runs on.
QString PortalInstallHint();

} // namespace tintora
