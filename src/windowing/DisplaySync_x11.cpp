// Kept apart: Xlib's header defines macros (None, Bool, Status) that clash
// with Qt's and xcb's names.
#include "windowing/WindowManager.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace tintora
{

void SettleDisplayConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (display)
        XSync(display, False);
}

} // namespace tintora
