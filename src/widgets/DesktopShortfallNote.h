#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace tintora
{

// What the desktop cannot do for a window, said once in a process, in a
// short note under the window as soon as it shows.
enum class DesktopShortfall {
    KeepOnTop,      // Always on Top asked where nothing stays on top
    StoredPosition, // a stored position where the desktop places windows itself
};

// The note's words.
QString DesktopShortfallText(DesktopShortfall shortfall);

// Notes the shortfall under `window` (now, or when it first shows), unless
// it has been noted before.
void NoteDesktopShortfall(QWidget *window, DesktopShortfall shortfall);

// Whether the shortfall has been noted in this process.
bool DesktopShortfallNoted(DesktopShortfall shortfall);

// Notes StoredPosition once the window shows and its frame's top-left
// corner is not where it was put.
void NoteIfPlacedElsewhere(QWidget *window, const QPoint &frameTopLeft);

} // namespace tintora
