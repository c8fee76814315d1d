#include "windowing/WindowManager.h"

#include "windowing/WindowManager_xcb.h"

#include <QGuiApplication>
#include <QHash>
#include <QPair>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace tintora
{

namespace
{

// A kind of window: its flags, whether its size is fixed, and its device
// pixel ratio. Window managers frame fixed windows differently from
// resizable ones (openbox draws no grips below them).
using WindowKind = QPair<qint64, int>;

qreal Ratio(const QWidget *window)
{
    return window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
}

WindowKind KindOf(const QWidget *window)
{
    const bool fixed = window->minimumSize() == window->maximumSize();
    return WindowKind(qint64(window->windowFlags()) | (qint64(fixed) << 32),
                      int(std::lround(Ratio(window) * 100)));
}

// One estimate serves every window of the same kind: asking costs a few
// round trips, and a window manager that does not answer would make every
// ask wait.
QHash<WindowKind, QMargins> &Estimates()
{
    static QHash<WindowKind, QMargins> estimates;
    return estimates;
}

// The question asked ahead, for one kind of window.
struct AskedAhead {
    WindowKind kind;
    xcb::PendingFrameExtents question;
};

AskedAhead &Ahead()
{
    static AskedAhead ahead;
    return ahead;
}

// Takes the answer to the question asked ahead into the estimates.
void CollectAhead()
{
    AskedAhead &ahead = Ahead();
    if (ahead.question)
        Estimates().insert(ahead.kind, xcb::FrameExtentsAnswer(std::move(ahead.question)));
}

// The atoms of _NET_SUPPORTED that matter here.
const QByteArray kAbove = QByteArrayLiteral("_NET_WM_STATE_ABOVE");
const QByteArray kExtents = QByteArrayLiteral("_NET_FRAME_EXTENTS");

bool EstimateWanted(QWidget *window)
{
    if (!window || window->frameGeometry() != window->geometry() || !xcb::Connected() ||
        !CurrentDesktopAbilities().tellsFrames)
        return false;
    return !Estimates().contains(KindOf(window));
}

} // namespace

DesktopAbilities DesktopAbilitiesOf(const QString &platformName, const QList<QByteArray> &announced)
{
    // An X window manager may still put a window elsewhere (sway centres
    // it); only the window's place once shown tells.
    if (platformName == QLatin1String("xcb"))
        return {announced.contains(kAbove), announced.contains(kExtents), true};
    if (platformName.startsWith(QLatin1String("wayland")))
        return {false, false, false};
    return {};
}

const DesktopAbilities &CurrentDesktopAbilities()
{
    static const DesktopAbilities abilities =
        DesktopAbilitiesOf(QGuiApplication::platformName(), xcb::AnnouncedOf({kAbove, kExtents}));
    return abilities;
}

void AskFrameMarginsAhead(QWidget *window)
{
    if (!EstimateWanted(window) || (Ahead().question && Ahead().kind == KindOf(window)))
        return;
    CollectAhead();
    Ahead().kind = KindOf(window);
    Ahead().question = xcb::FrameExtentsAsk(window, Ratio(window));
    // A window that goes before it is placed takes its probe along, while
    // there is still a display to take it from.
    QObject::connect(window, &QObject::destroyed, [] { Ahead().question.reset(); });
}

QMargins FrameMargins(QWidget *window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry(), client = window->geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!xcb::Connected() || !CurrentDesktopAbilities().tellsFrames)
        return {};
    const WindowKind kind = KindOf(window);
    if (Ahead().question && Ahead().kind == kind)
        CollectAhead();
    if (const auto it = Estimates().constFind(kind); it != Estimates().constEnd())
        return *it;
    const QMargins estimate = xcb::FrameExtentsAnswer(xcb::FrameExtentsAsk(window, Ratio(window)));
    Estimates().insert(kind, estimate);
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
