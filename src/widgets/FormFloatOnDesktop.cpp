// The topmost band, asked of the window manager.
#include "widgets/FormFloatOnDesktop.h"

#include "errors/Failure.h"
#include "errors/Guard.h"
#include "widgets/DesktopShortfallNote.h"
#include "windowing/WindowManager.h"

namespace tintora
{

void FormFloatOnDesktop(QWidget *window, bool on)
{
    Guard("FRMS", "FormFloatOnDesktop", [&] {
        if (!window)
            throw Failure::invalidCall();
        SetWindowTopmost(window, on);
        // The item and its setting stay; the user learns why nothing changes.
        if (on && !CurrentDesktopAbilities().keepsOnTop)
            NoteDesktopShortfall(window, DesktopShortfall::KeepOnTop);
    });
}

} // namespace tintora
