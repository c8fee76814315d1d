/*
 * Settles which Wayland display a request means and whether its compositor accepts a connection.
 * The identity is filled in before any check, so a probe that reports a problem still names its
 * display.
 */
#include "windowing/WindowingPlatform.h"

#include "os/UnixSocketProbe.h"

#include <QFile>

namespace tintora
{

DisplayProbe ProbeWaylandDisplay(const WindowingRequest &request)
{
    // Where libwayland-client looks: WAYLAND_DISPLAY, "wayland-0" when unset,
    // inside XDG_RUNTIME_DIR unless it is a path of its own.
    const QByteArray socketName =
        request.waylandDisplay.isEmpty() ? QByteArray("wayland-0") : request.waylandDisplay;
    DisplayProbe probe;
    probe.identity = WaylandDisplayIdentity(QFile::decodeName(socketName));
    // Such a request ends here with its identity alone; neither the runtime directory nor a socket
    // path is tested.
    if (request.waylandSocket)
        return probe;
    QByteArray path = socketName;
    if (!path.startsWith('/')) {
        if (request.runtimeDir.isEmpty()) {
            probe.problem = QStringLiteral("no Wayland compositor: XDG_RUNTIME_DIR is not set");
            return probe;
        }
        path = request.runtimeDir + '/' + socketName;
    }
    const bool connected = UnixSocketAccepts(path);
    if (!connected)
        probe.problem =
            QStringLiteral("no Wayland compositor: cannot connect to %1").arg(QFile::decodeName(path));
    return probe;
}

} // namespace tintora
