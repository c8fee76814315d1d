/*
 * Finds and launches a display settings program suited to the running desktop. The desktop list is
 * turned into an ordered list of candidate commands, the first one whose program is installed is
 * resolved to its path, and that command is started detached. When none is found or the start
 * fails, a Failure is thrown with a message for the user.
 */
#include "os/ProcessStart.h"

#include "errors/Failure.h"
#include "os/OwnEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace tintora
{

namespace
{

struct DesktopPanels {
    const char *desktop; // as XDG_CURRENT_DESKTOP names it
    QList<ProgramCommand> panels;
};

// The order matters twice: panels of one desktop are tried as listed, and the whole table is tried
// from the top when no desktop matches.
const std::array<DesktopPanels, 7> &KnownPanels()
{
    static const std::array<DesktopPanels, 7> known{{
        {"GNOME", {{QStringLiteral("gnome-control-center"), {QStringLiteral("display")}}}},
        {"KDE",
         {{QStringLiteral("kcmshell6"), {QStringLiteral("kcm_kscreen")}},
          {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_kscreen")}},
          {QStringLiteral("systemsettings"), {QStringLiteral("kcm_kscreen")}}}},
        {"XFCE", {{QStringLiteral("xfce4-display-settings"), {}}}},
        {"MATE", {{QStringLiteral("mate-display-properties"), {}}}},
        {"X-Cinnamon", {{QStringLiteral("cinnamon-settings"), {QStringLiteral("display")}}}},
        {"Cinnamon", {{QStringLiteral("cinnamon-settings"), {QStringLiteral("display")}}}},
        {"LXQt", {{QStringLiteral("lxqt-config-monitor"), {}}}},
    }};
    return known;
}

// Works on any X11 desktop, so it is the last resort everywhere.
ProgramCommand LastResort()
{
    return {QStringLiteral("arandr"), {}};
}

// Keeps the first position of a repeated command. Program and arguments must both match, so the
// identical X-Cinnamon and Cinnamon entries yield one candidate.
void AppendNew(QList<ProgramCommand> &list, const QList<ProgramCommand> &more)
{
    for (const ProgramCommand &command : more) {
        if (!list.contains(command))
            list.append(command);
    }
}

// Compares programs alone, so one listed with different arguments is named once.
QStringList ProgramNames(const QList<ProgramCommand> &commands)
{
    QStringList names;
    for (const ProgramCommand &command : commands) {
        if (!names.contains(command.program))
            names.append(command.program);
    }
    return names;
}

} // namespace

QList<ProgramCommand> DisplayPanelCandidates(const QString &currentDesktops)
{
    QList<ProgramCommand> candidates;
    // For "ubuntu:GNOME", the first name matches nothing and the second adds gnome-control-center;
    // arandr then follows. An empty string gives no names and so leads to the full table.
    for (const QString &desktop : currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const DesktopPanels &known : KnownPanels()) {
            if (desktop.trimmed().compare(QLatin1String(known.desktop), Qt::CaseInsensitive) == 0)
                AppendNew(candidates, known.panels);
        }
    }
    // On a desktop of its own (a bare window manager, say) any panel that is
    // installed will do.
    if (candidates.isEmpty()) {
        for (const DesktopPanels &known : KnownPanels())
            AppendNew(candidates, known.panels);
    }
    AppendNew(candidates, {LastResort()});
    return candidates;
}

std::optional<ProgramCommand> FindDisplayPanel(const QString &currentDesktops, const QStringList &searchPaths)
{
    for (const ProgramCommand &candidate : DisplayPanelCandidates(currentDesktops)) {
        // Only the program is replaced by the path found; the candidate's arguments go along
        // unchanged.
        const QString path = QStandardPaths::findExecutable(candidate.program, searchPaths);
        if (!path.isEmpty())
            return ProgramCommand{path, candidate.arguments};
    }
    return std::nullopt;
}

void StartDisplaySettingsPanel()
{
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const std::optional<ProgramCommand> panel = FindDisplayPanel(desktops);
    if (!panel) {
        // The names come from the same desktop string as the search, so the message lists just
        // what was looked for.
        throw Failure(err::FileNotFound,
                      QStringLiteral("No display settings panel was found. Install one of: %1.")
                          .arg(ProgramNames(DisplayPanelCandidates(desktops)).join(QStringLiteral(", "))));
    }
    StartDetached(*panel);
}

void StartDetached(const ProgramCommand &command)
{
    // An argument list, never a shell: nothing in it is interpreted. The
    // program gets the environment this one was given, not the choices made
    // for this program's own libraries.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(GivenEnvironment());
    // The started program outlives the local QProcess. On failure only the file name is shown,
    // since the program may be a full path here.
    if (!process.startDetached()) {
        throw Failure(err::PathFileAccess, QStringLiteral("The program \"%1\" could not be started.")
                                               .arg(QFileInfo(command.program).fileName()));
    }
}

} // namespace tintora
