#pragma once

#include <QMargins>
#include <QtGlobal>

class QWidget;
class QWindow;

namespace tintora::xcb
{

// Whether the program talks to an X server at all.
bool Connected();

// The window manager's frame estimate for a window of this kind, from
// _NET_FRAME_EXTENTS or, before the window manager has set it, by asking
// with _NET_REQUEST_FRAME_EXTENTS and waiting a few tens of milliseconds.
// In logical pixels; no margins when nothing can be learnt.
QMargins AskFrameExtents(QWidget *window, qreal ratio);

// _NET_ACTIVE_WINDOW with source indication 2 (pager): window managers honour
// it where an application's own request may only mark the window urgent.
void RequestActivation(QWindow *window);

} // namespace tintora::xcb
