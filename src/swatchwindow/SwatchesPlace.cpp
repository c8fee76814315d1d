/*
 * Sizes the Swatches window and finds its place: the stored position when the frame can still be
 * reached there, else one computed beside the owner.
 */
#include "swatchwindow/SwatchesPlace.h"

#include "inspector/InspectorPlace.h"
#include "inspector/InspectorPlacement.h"
#include "settings/SwatchesOptions.h"
#include "swatchwindow/frmSwatches.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace tintora
{

namespace
{

constexpr int kGapPixels = 8;
constexpr int kGripPixels = 24;

} // namespace

void PlaceSwatches(frmSwatches *window, QWidget *owner)
{
    const QSize full = window->fullSize();
    // The stored record gives a position but no size, so a window put back there has its full
    // size.
    window->resize(full);
    // Made now, the native window takes the move as PlaceFrame expects.
    window->winId();
    const QMargins margins = FrameMargins(window);
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen to ask, the area is just the window's own size with its frame.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), full.grownBy(margins));

    if (const std::optional<QPoint> twips = RecordPlaceTwips(OptSwatchesWindowGet())) {
        const QPoint at(TwipsToPixelsX(twips->x()), TwipsToPixelsY(twips->y()));
        if (FrameReachable(QRect(at, full.grownBy(margins)), ScreenAreas(), kGripPixels)) {
            PlaceFrame(window, at);
            return;
        }
    }
    const Placement placement =
        PlaceNearOwner(owner->frameGeometry(), ControlsOnScreen(owner), full.grownBy(margins),
                       window->narrowestWidth() + margins.left() + margins.right(), area, kGapPixels);
    // The placement counts the frame and resize() does not, so the margins come off. The result
    // may be smaller than the full size.
    window->resize(placement.frame.size().shrunkBy(margins));
    PlaceFrame(window, placement.frame.topLeft());
}

} // namespace tintora
