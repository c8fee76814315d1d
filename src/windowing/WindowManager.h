#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QPoint>

class QWidget;

namespace tintora
{

// What the desktop does for a window's stacking and frame, as far as the
// window manager says so.
struct DesktopAbilities {
    bool keepsOnTop = true;    // a window asked to stay above the others does
    bool tellsFrames = true;   // it says how wide a window's frame is
    bool placesAsAsked = true; // a window goes where the program puts it
};

// Under xcb from the atoms the window manager announces in _NET_SUPPORTED
// (_NET_WM_STATE_ABOVE, _NET_FRAME_EXTENTS); none announced means no
// window manager that could. Native Wayland lets no client stay on top or
// learn its frame or place its window. Elsewhere (offscreen) there is no
// desktop to fall short.
DesktopAbilities DesktopAbilitiesOf(const QString &platformName, const QList<QByteArray> &announced);

// This desktop's, read once: window managers announce what they support
// when they start.
const DesktopAbilities &CurrentDesktopAbilities();

// Puts a top-level window into the window manager's band above normal
// windows, or takes it out, without hiding, moving or re-creating it.
void SetWindowTopmost(QWidget *window, bool on);
bool IsWindowTopmost(const QWidget *window);

// The window manager's frame around a top-level window. Before the window is
// mapped the frame is not known yet; the window manager is then asked for its
// estimate (_NET_REQUEST_FRAME_EXTENTS), waiting at most a few tens of
// milliseconds. No margins where nothing can be learnt, at once where the
// window manager does not announce frame extents.
QMargins FrameMargins(QWidget *window);

// Puts the question FrameMargins would ask for windows of this window's kind
// now, without waiting: the window manager answers while the window is still
// being built, and FrameMargins then finds the answer there. Does nothing
// where the estimate is known or nothing can be asked.
void AskFrameMarginsAhead(QWidget *window);

// Moves a top-level window so that its frame's top-left corner lands on
// `frameTopLeft`. Qt takes a move as one of the frame once the window is
// framed, and also before its native window exists; in between it places
// the client area, so there the frame's estimated margins are added.
void PlaceFrame(QWidget *window, const QPoint &frameTopLeft);

// Lets the X library catch up with the connection it shares with Qt. It keeps
// a record of each request that Qt sends through it until it reads a reply
// itself, which it never does on its own while Qt reads everything through
// xcb: every window made and destroyed (a dialog at each opening) left some
// hundred bytes behind. One round trip to the server.
void SettleDisplayConnection();

// Brings a window of ours to the front: restored if minimised, raised and
// given the focus, asking the window manager as a pager would so that focus
// stealing prevention lets it through.
void BringToFront(QWidget *window);

} // namespace tintora
