#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tintora
{

// A program and its arguments, started without a shell in between.
struct ProgramCommand {
    QString program;
    QStringList arguments;

    bool operator==(const ProgramCommand &other) const = default;
};

// The display settings panels that can stand in for the system's own, in the
// order they are tried: those of the desktops named in `currentDesktops` (the
// colon-separated XDG_CURRENT_DESKTOP list) first, every known panel when no
// desktop there is known, and arandr last.
QList<ProgramCommand> DisplayPanelCandidates(const QString &currentDesktops);

// The first candidate found in `searchPaths` (the PATH when empty), with its
// program as an absolute path.
std::optional<ProgramCommand> FindDisplayPanel(const QString &currentDesktops,
                                               const QStringList &searchPaths = {});

// Starts the desktop's display settings panel and returns at once. Fails when
// no panel is installed or it cannot be started.
void StartDisplaySettingsPanel();

// Starts a program detached from this one; fails when it cannot be started.
void StartDetached(const ProgramCommand &command);

} // namespace tintora
