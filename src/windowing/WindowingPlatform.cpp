/*
 * Works out which Qt platform and display the program can open on. WindowingRequestFrom gathers
 * the options and environment into a request, and ChooseWindowing puts it to the probes: a
 * platform the user named is checked entry by entry, while without one ChooseUnchosen tries X and
 * Wayland itself. Host, socket and platform names go through FileNamePart on their way into an
 * identity.
 */
#include "windowing/WindowingPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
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
    QString part = text;
    // The range check matters because isLetterOrNumber also accepts letters beyond ASCII:
    // "bücher:1" becomes "b_cher_1".
    for (QChar &c : part)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return part;
}

// The value of a Qt option given as "-name value" or "--name value".
std::optional<QByteArray> QtOption(int argc, char **argv, const char *name)
{
    std::optional<QByteArray> value;
    // An option in last place has no value and is ignored. The value is stepped over so that it is
    // not read as an option itself, and a later occurrence replaces an earlier one.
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
    // An empty variable counts as unset and leaves the choice to ChooseUnchosen, whereas an empty
    // -platform value still counts as the user's choice.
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
    return WindowingProbes{ProbeX11Display, ProbeWaylandDisplay, WaylandPluginInstalled};
}

bool WaylandPluginInstalled()
{
    // Skipping empty parts keeps a stray colon from adding "/platforms" at the file system root.
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QString X11DisplayIdentity(const QString &host, int number)
{
    // The spellings of this machine collapse into one identity, so ":0" and "localhost:0" both
    // give "x11-0".
    const bool here = host.isEmpty() || host == QStringLiteral("unix") ||
                      host == QStringLiteral("localhost") ||
                      host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    if (here)
        return QStringLiteral("x11-%1").arg(number);
    // FileNamePart also turns '%' into '_', so the host cannot bring in a place marker that the
    // second arg() would fill.
    return QStringLiteral("x11-%1-%2").arg(FileNamePart(host)).arg(number);
}

QString WaylandDisplayIdentity(const QString &socket)
{
    // Without its leading slash, "/run/user/1000/wayland-1" becomes "run_user_1000_wayland-1" and
    // then gets the "wayland-" prefix; a plain "wayland-0" stays as it is.
    const QString name = FileNamePart(socket.startsWith(QLatin1Char('/')) ? socket.mid(1) : socket);
    return name.startsWith(QStringLiteral("wayland")) ? name : QStringLiteral("wayland-") + name;
}

namespace
{

// The program's own choice: X first, then a Wayland compositor when one is
// named.
WindowingChoice ChooseUnchosen(const WindowingRequest &request, const WindowingProbes &probes)
{
    WindowingChoice choice;
    const bool waylandNamed = !request.waylandDisplay.isEmpty() || request.waylandSocket;
    DisplayProbe x11;
    // X is also probed when neither display is named, and its problem is then the final answer.
    if (!request.display.isEmpty() || !waylandNamed) {
        x11 = probes.x11(request.display);
        if (x11.problem.isEmpty() || !waylandNamed) {
            choice.platform = "xcb";
            choice.identity = x11.identity;
            choice.problem = x11.problem;
            return choice;
        }
    }
    const DisplayProbe wayland = probes.wayland(request);
    choice.platform = "wayland";
    choice.identity = wayland.identity;
    QString problem = wayland.problem;
    // The plugin is looked for only once the compositor has answered, so an earlier problem is not
    // overwritten.
    if (problem.isEmpty() && !probes.waylandPlugin())
        problem =
            QStringLiteral("cannot open a window on the Wayland compositor: Qt's Wayland platform plugin "
                           "is not installed (qt6-wayland)");
    // An empty X problem here means that X was not probed, since a probe that succeeded has
    // already returned.
    if (!problem.isEmpty())
        choice.problem = x11.problem.isEmpty() ? problem : x11.problem + QStringLiteral("; ") + problem;
    return choice;
}

} // namespace

WindowingChoice ChooseWindowing(const WindowingRequest &request, const WindowingProbes &probes)
{
    if (!request.platform)
        return ChooseUnchosen(request, probes);
    WindowingChoice choice;
    // Qt tries each platform of a list such as "wayland;xcb" in turn; a
    // platform's name may carry its options after a colon.
    const QList<QByteArray> platforms = request.platform->split(';');
    QStringList problems;
    for (const QByteArray &entry : platforms) {
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        // A name that neither branch knows keeps an empty problem and so is accepted at once. The
        // prefix test sends "wayland-egl" to the Wayland probe as well.
        DisplayProbe probe;
        if (name == "xcb")
            probe = probes.x11(request.display);
        else if (name.startsWith("wayland"))
            probe = probes.wayland(request);
        else
            probe.identity = FileNamePart(QString::fromLocal8Bit(name));
        // The first usable entry wins and earlier problems are dropped: with "wayland;xcb", no
        // compositor and a working X server, the identity is the X display's.
        if (probe.problem.isEmpty()) {
            choice.identity = probe.identity;
            return choice;
        }
        problems << probe.problem;
    }
    // No problems were collected only if every entry was blank, as in " ; ".
    choice.problem =
        problems.isEmpty()
            ? QStringLiteral("no Qt platform named in \"%1\"").arg(QString::fromLocal8Bit(*request.platform))
            : problems.join(QStringLiteral("; "));
    return choice;
}

} // namespace tintora
