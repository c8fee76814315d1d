#pragma once

#include <QString>

class QWidget;

namespace tintora
{

// What the desktop cannot do for a window, said once in a process, in a
// short note under the window as soon as it shows.
enum class DesktopShortfall {
    KeepOnTop, // Always on Top asked where nothing stays on top
};

// The note's words.
QString DesktopShortfallText(DesktopShortfall shortfall);

// Notes the shortfall under `window` (now, or when it first shows), unless
// it has been noted before.
void NoteDesktopShortfall(QWidget *window, DesktopShortfall shortfall);

} // namespace tintora
