#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QtGlobal>
#include <memory>

class QWidget;
class QWindow;

namespace tintora::xcb
{

// Whether the program talks to an X server at all.
bool Connected();

// The atoms the window manager lists in _NET_SUPPORTED on the root window,
// by name, of those asked for; none where no window manager announces any.
QList<QByteArray> AnnouncedOf(const QList<QByteArray> &names);

// A question about a window's frame put to the window manager and not yet
// answered: what FrameExtentsAsk starts and FrameExtentsAnswer collects.
class FrameExtentsQuestion;
struct FrameExtentsQuestionDeleter {
    void operator()(FrameExtentsQuestion *question) const;
};
using PendingFrameExtents = std::unique_ptr<FrameExtentsQuestion, FrameExtentsQuestionDeleter>;

// Asks the window manager for its frame estimate for a window of this kind:
// _NET_FRAME_EXTENTS of the window where it has a native window and the
// property is set already, else _NET_REQUEST_FRAME_EXTENTS for it or, before
// it has a native window, for a hidden probe of the same kind. Returns at
// once; null where nothing can be asked.
PendingFrameExtents FrameExtentsAsk(QWidget *window, qreal ratio);

// The answer, waiting for it a few tens of milliseconds at most. In logical
// pixels; no margins when the window manager gives none.
QMargins FrameExtentsAnswer(PendingFrameExtents question);

// _NET_ACTIVE_WINDOW with source indication 2 (pager): window managers honour
// it where an application's own request may only mark the window urgent.
void RequestActivation(QWindow *window);

} // namespace tintora::xcb
