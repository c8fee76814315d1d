/*
 * Decides which Qt platform and display the program will open on, and gives that display a name.
 * WindowingRequestFrom gathers the options and environment variables into a request;
 * ChooseWindowing walks the platforms it names and puts xcb and Wayland ones to the probes. The
 * first entry without a problem supplies the identity, and if none is found the collected problems
 * become the answer.
 */
#include "windowing/WindowingPlatform.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QSysInfo>
#include <QtGlobal>

#include <cstring>

namespace tintora
{

namespace
{

// Keeps letters, digits, '.', '-' and '_'; anything else becomes '_'.
QString FileNamePart(const QString &text)
{
    // Letters outside ASCII are replaced as well, and so is '/', so the result cannot name another
    // directory.
    QString part = text;
    for (QChar &c : part)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return part;
}

// The value of a Qt option given as "-name value" or "--name value".
std::optional<QByteArray> QtOption(int argc, char **argv, const char *name)
{
    // The last occurrence wins, and a name at the very end with no value after it is ignored.
    // Stepping over the value keeps it from being read as an option itself.
    std::optional<QByteArray> value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            value = QByteArray(argv[++i]);
    }
    return value;
}

} // namespace

WindowingRequest WindowingRequestFrom(int argc, char **argv)
{
    WindowingRequest request;
    request.platform = QtOption(argc, argv, "platform");
    // An empty variable counts as unset, so ChooseWindowing then falls back to xcb.
    if (!request.platform && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        request.platform = qgetenv("QT_QPA_PLATFORM");
    request.display = QtOption(argc, argv, "display").value_or(qgetenv("DISPLAY"));
    request.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    request.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    request.waylandSocket = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    return request;
}

WindowingProbes SystemWindowingProbes()
{
    return WindowingProbes{ProbeX11Display, ProbeWaylandDisplay};
}

QString X11DisplayIdentity(const QString &host, int number)
{
    // The different ways to name this machine must give one identity, or the same display would
    // seem to be several: ":0" and "unix:0" both end as x11-0. Host "build.lan" with number 1
    // gives x11-build.lan-1.
    const bool here = host.isEmpty() || host == QStringLiteral("unix") ||
                      host == QStringLiteral("localhost") ||
                      host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    if (here)
        return QStringLiteral("x11-%1").arg(number);
    return QStringLiteral("x11-%1-%2").arg(FileNamePart(host)).arg(number);
}

QString WaylandDisplayIdentity(const QString &socket)
{
    // Dropping the leading slash avoids a leading '_': /run/user/1000/wayland-0 becomes
    // wayland-run_user_1000_wayland-0.
    const QString name = FileNamePart(socket.startsWith(QLatin1Char('/')) ? socket.mid(1) : socket);
    return name.startsWith(QStringLiteral("wayland")) ? name : QStringLiteral("wayland-") + name;
}

WindowingChoice ChooseWindowing(const WindowingRequest &request, const WindowingProbes &probes)
{
    WindowingChoice choice;
    // Qt tries each platform of a list such as "wayland;xcb" in turn; a
    // platform's name may carry its options after a colon.
    const QList<QByteArray> platforms =
        request.platform ? request.platform->split(';') : QList<QByteArray>{QByteArrayLiteral("xcb")};
    if (!request.platform)
        choice.platform = "xcb";
    QStringList problems;
    for (const QByteArray &entry : platforms) {
        // Only the name before the colon picks the probe; empty entries, as in "xcb;", are
        // skipped.
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        DisplayProbe probe;
        if (name == "xcb")
            probe = probes.x11(request.display);
        else if (name.startsWith("wayland"))
            probe = probes.wayland(request);
        else
            probe.identity = FileNamePart(QString::fromLocal8Bit(name));
        // A platform without a probe has no problem set, so it is accepted here and ends the
        // search.
        if (probe.problem.isEmpty()) {
            choice.identity = probe.identity;
            return choice;
        }
        problems << probe.problem;
    }
    // No problems at this point means that every entry was empty, as with the value ";".
    choice.problem = problems.isEmpty() ? QStringLiteral("no Qt platform named in \"%1\"")
                                              .arg(QString::fromLocal8Bit(request.platform.value_or("")))
                                        : problems.join(QStringLiteral("; "));
    return choice;
}

} // namespace tintora
