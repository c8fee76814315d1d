#include "windowing/PortalInstallHint.h"

#include <QList>

namespace tintora
{

PortalDesktop PortalDesktopFrom(const QByteArray &currentDesktop)
{
    // The names the compositors set, as their portal files list them too.
    static const QList<QByteArray> wlroots{"sway",  "wlroots", "hyprland", "river", "wayfire",
                                           "labwc", "dwl",     "hikari",   "phosh"};
    for (const QByteArray &entry : currentDesktop.split(':')) {
        const QByteArray name = entry.trimmed().toLower();
        if (name == "gnome" || name == "gnome-classic" || name == "gnome-flashback")
            return PortalDesktop::Gnome;
        if (name == "kde")
            return PortalDesktop::Kde;
        if (wlroots.contains(name))
            return PortalDesktop::Wlroots;
    }
    return PortalDesktop::Other;
}

QString PortalInstallHint(PortalDesktop desktop)
{
    // Debian's package names. The wlroots back-end offers the screenshot
    // portal only beside a back-end that provides Access, and picks with
    // grim and slurp over PipeWire.
    switch (desktop) {
    case PortalDesktop::Gnome:
        return QStringLiteral("To pick on GNOME, install xdg-desktop-portal and xdg-desktop-portal-gnome.");
    case PortalDesktop::Kde:
        return QStringLiteral(
            "To pick on KDE Plasma, install xdg-desktop-portal and xdg-desktop-portal-kde.");
    case PortalDesktop::Wlroots:
        return QStringLiteral(
            "To pick on this desktop, install xdg-desktop-portal, xdg-desktop-portal-wlr with "
            "grim, slurp and pipewire, and xdg-desktop-portal-gtk (for its Access dialog).");
    case PortalDesktop::Other:
        break;
    }
    return QStringLiteral(
        "To pick, install xdg-desktop-portal and your desktop's back-end: "
        "xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, or on sway "
        "and other wlroots compositors xdg-desktop-portal-wlr with grim, slurp, pipewire and "
        "xdg-desktop-portal-gtk.");
}

QString PortalInstallHint()
{
    return PortalInstallHint(PortalDesktopFrom(qgetenv("XDG_CURRENT_DESKTOP")));
}

} // namespace tintora
