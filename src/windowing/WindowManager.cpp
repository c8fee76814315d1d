#include "windowing/WindowManager.h"

#include "windowing/WindowManager_xcb.h"

#include <QHash>
#include <QPair>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace tintora
{

QMargins FrameMargins(QWidget *window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry(), client = window->geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!xcb::Connected())
        return {};
    // One estimate serves every window of the same kind: asking costs a
    // round trip or two, and a window manager that does not answer would
    // make every ask wait.
    // Window managers frame fixed windows differently from resizable ones
    // (openbox draws no grips below them), so that is part of the kind.
    static QHash<QPair<qint64, int>, QMargins> estimates;
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QPair<qint64, int> kind(qint64(window->windowFlags()) | (qint64(fixed) << 32),
                                  int(std::lround(ratio * 100)));
    if (const auto it = estimates.constFind(kind); it != estimates.constEnd())
        return *it;
    const QMargins estimate = xcb::AskFrameExtents(window, ratio);
    estimates.insert(kind, estimate);
    return estimate;
}

void PlaceFrame(QWidget *window, const QPoint &frameTopLeft)
{
    if (!window)
        return;
    const bool framed = window->frameGeometry() != window->geometry();
    if (!framed && window->testAttribute(Qt::WA_WState_Created)) {
        const QMargins margins = FrameMargins(window);
        window->move(frameTopLeft + QPoint(margins.left(), margins.top()));
        return;
    }
    window->move(frameTopLeft);
}

void SetWindowTopmost(QWidget *window, bool on)
{
    if (!window)
        return;
    if (QWindow *handle = window->windowHandle()) {
        // Changing the flag on the native window updates _NET_WM_STATE_ABOVE
        // in place; QWidget::setWindowFlags would hide and re-show the window.
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool IsWindowTopmost(const QWidget *window)
{
    if (!window)
        return false;
    if (const QWindow *handle = window->windowHandle())
        return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BringToFront(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    xcb::RequestActivation(window->windowHandle());
}

} // namespace tintora
