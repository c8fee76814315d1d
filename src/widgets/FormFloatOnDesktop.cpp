// The topmost band, asked of the window manager.
#include "widgets/FormFloatOnDesktop.h"

#include "errors/Failure.h"
#include "errors/Guard.h"
#include "windowing/WindowManager.h"

namespace tintora
{

void FormFloatOnDesktop(QWidget *window, bool on)
{
    Guard("FRMS", "FormFloatOnDesktop", [&] {
        if (!window)
            throw Failure::invalidCall();
        SetWindowTopmost(window, on);
    });
}

} // namespace tintora
