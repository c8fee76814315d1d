#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tintora
{

// What decides where the window opens, as Qt will read it: its -platform
// and -display options come before QT_QPA_PLATFORM and DISPLAY.
struct WindowingRequest {
    std::optional<QByteArray> platform; // the user's own choice of Qt platform
    QByteArray display;                 // the X display's name; empty when none is set
    QByteArray waylandDisplay;          // WAYLAND_DISPLAY
    QByteArray runtimeDir;              // XDG_RUNTIME_DIR
    bool waylandSocket = false;         // WAYLAND_SOCKET hands over a connection
};

// The request from the command line and the environment.
WindowingRequest WindowingRequestFrom(int argc, char **argv);

// How a display answers: `problem` says in one line why no window can open
// there, and is empty when one can; `identity` names the display.
struct DisplayProbe {
    QString identity;
    QString problem;
};

// The probes, replaceable in tests.
struct WindowingProbes {
    std::function<DisplayProbe(const QByteArray &display)> x11;
    std::function<DisplayProbe(const WindowingRequest &request)> wayland;
    // Whether Qt's Wayland platform plugin is installed (Debian: qt6-wayland).
    std::function<bool()> waylandPlugin;
};

// Asks the X server and the Wayland compositor themselves.
WindowingProbes SystemWindowingProbes();

// Whether the X display opens and has a screen Qt can draw on: a TrueColor
// or DirectColor visual of at least 15 bits (Qt paints nothing through a
// colour palette).
DisplayProbe ProbeX11Display(const QByteArray &display);

// Whether a Wayland compositor listens where Qt will look for one.
DisplayProbe ProbeWaylandDisplay(const WindowingRequest &request);

// Whether Qt finds its Wayland platform plugin, where QT_PLUGIN_PATH and
// its own plugin folder put it.
bool WaylandPluginInstalled();

// Where the window will open, or why it cannot.
struct WindowingChoice {
    // The Qt platform to ask for; empty when the user chose one.
    QByteArray platform;
    // The display, in a form fit for a file name ("x11-0", "wayland-0",
    // "offscreen"): one instance runs per user and display.
    QString identity;
    // Why no window can open, in one line; empty when one can.
    QString problem;
};

// Decided before the application object exists, because Qt aborts when it
// cannot open its display. Without a choice of the user's Qt gets xcb
// wherever an X server answers, XWayland included: Wayland lets no client
// place its own window or keep it on top. Where none does and a Wayland
// compositor is named (WAYLAND_DISPLAY or WAYLAND_SOCKET), Qt gets wayland.
// A platform the probes do not know (offscreen, vnc, ...) is the user's
// affair.
WindowingChoice ChooseWindowing(const WindowingRequest &request,
                                const WindowingProbes &probes = SystemWindowingProbes());

// The identity of X display `number` on `host` (empty, "unix", "localhost"
// or this machine's name for a display here).
QString X11DisplayIdentity(const QString &host, int number);

// The identity of a Wayland display socket's name or path.
QString WaylandDisplayIdentity(const QString &socket);

} // namespace tintora
