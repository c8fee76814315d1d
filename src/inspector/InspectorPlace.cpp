#include "inspector/InspectorPlace.h"

#include "inspector/InspectorPlacement.h"
#include "inspector/frmInspector.h"
#include "settings/InspectorOptions.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <optional>

namespace tintora
{

namespace
{

// Between the main window's frame and the inspector's.
constexpr int kGapPixels = 8;
// How much of a title bar must stay on a screen for a stored place to count.
constexpr int kGripPixels = 24;

void Show(frmInspector *inspector, const QRect &frame, const QMargins &margins)
{
    inspector->resize(frame.size().shrunkBy(margins));
    PlaceFrame(inspector, frame.topLeft());
}

} // namespace

QList<QRect> ScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QRect ControlsOnScreen(QWidget *owner)
{
    QRect controls;
    for (QObject *child : owner->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(owner) || qobject_cast<QMenuBar *>(w))
            continue;
        controls |= w->geometry();
    }
    if (controls.isEmpty())
        controls = owner->rect();
    return QRect(owner->mapToGlobal(controls.topLeft()), controls.size());
}

void PlaceInspector(frmInspector *inspector, QWidget *owner)
{
    const QSize full = inspector->fullSize();
    inspector->resize(full);
    // A tool window's first move before its native window exists lands its
    // client, not its frame, where asked (openbox); made now, the window
    // takes the move as PlaceFrame expects for one not yet framed.
    inspector->winId();
    const QMargins margins = FrameMargins(inspector);
    const QSize frame = full.grownBy(margins);
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), frame);

    if (const std::optional<QPoint> twips = RecordPlaceTwips(OptInspectorWindowGet())) {
        const QPoint at(TwipsToPixelsX(twips->x()), TwipsToPixelsY(twips->y()));
        if (FrameReachable(QRect(at, frame), ScreenAreas(), kGripPixels)) {
            // Where the user left it, no larger than the screen it is on.
            const QScreen *there = QGuiApplication::screenAt(at + QPoint(kGripPixels, kGripPixels / 2));
            const QRect room = there ? there->availableGeometry() : area;
            const QSize cut(qMin(frame.width(), room.x() + room.width() - at.x()),
                            qMin(frame.height(), room.y() + room.height() - at.y()));
            Show(inspector, QRect(at, cut.expandedTo(QSize(kGripPixels, kGripPixels))), margins);
            return;
        }
    }
    Placement placement =
        PlaceNearOwner(owner->frameGeometry(), ControlsOnScreen(owner), frame,
                       inspector->narrowestWidth() + margins.left() + margins.right(), area, kGapPixels);
    // Narrowed, it scrolls sideways: room for that scroll bar too, where the
    // screen has it, so that it needs none upwards.
    QRect &f = placement.frame;
    if (f.width() < frame.width()) {
        f.setHeight(
            qMin(f.height() + inspector->style()->pixelMetric(QStyle::PM_ScrollBarExtent), area.height()));
        f.moveTop(qMax(area.y(), qMin(f.y(), area.y() + area.height() - f.height())));
    }
    Show(inspector, f, margins);
}

} // namespace tintora
