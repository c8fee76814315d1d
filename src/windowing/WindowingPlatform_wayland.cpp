#include "windowing/WindowingPlatform.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool connected = false;
    if (path.size() < qsizetype(sizeof address.sun_path)) {
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connected =
            fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!connected)
        probe.problem =
            QStringLiteral("no Wayland compositor: cannot connect to %1").arg(QFile::decodeName(path));
    return probe;
}

} // namespace tintora
