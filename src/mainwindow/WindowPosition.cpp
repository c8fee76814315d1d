#include "mainwindow/WindowPosition.h"

#include "widgets/DesktopShortfallNote.h"
#include "widgets/FRMS.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace tintora
{

namespace
{

QRect ScreenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

double WidgetPosition::Left() const
{
    return std::round(PixelsToTwipsX(window_->frameGeometry().x()));
}
double WidgetPosition::Top() const
{
    return std::round(PixelsToTwipsY(window_->frameGeometry().y()));
}
// Before the window is mapped its frame is the window manager's estimate.
double WidgetPosition::Width() const
{
    return std::round(PixelsToTwipsX(window_->size().grownBy(FrameMargins(window_)).width()));
}
double WidgetPosition::Height() const
{
    return std::round(PixelsToTwipsY(window_->size().grownBy(FrameMargins(window_)).height()));
}

qint16 WidgetPosition::BorderStyle() const
{
    return window_->minimumSize() == window_->maximumSize() ? kFixedSingle : kSizable;
}

double WidgetPosition::ScreenWidth() const
{
    return PixelsToTwipsX(ScreenRect().width());
}
double WidgetPosition::ScreenHeight() const
{
    return PixelsToTwipsY(ScreenRect().height());
}

void WidgetPosition::Move(double left, double top, double width, double height)
{
    const QPoint at(TwipsToPixelsX(left), TwipsToPixelsY(top));
    const QMargins frame = FrameMargins(window_);
    if (BorderStyle() == kSizable) {
        // The record holds the outer size; the widget is sized by its client.
        const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
        window_->resize(TwipsToPixelsX(width) - frameExtra.width(),
                        TwipsToPixelsY(height) - frameExtra.height());
    }
    // A record from a larger or a removed monitor would put the window where
    // the user cannot reach it; it is centred instead, and the record stays
    // as it is until the window is saved again.
    const QRect framed(at, window_->size().grownBy(frame));
    int grip = frame.top();
    if (grip <= 0)
        grip = window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
    if (!ReachableOnAnyScreen(framed, grip)) {
        FormCenterOnScreen(window_);
        return;
    }
    PlaceFrame(window_, at);
    // Where the desktop places windows itself, the user learns why the
    // window is not where it was.
    if (!CurrentDesktopAbilities().placesAsAsked)
        NoteDesktopShortfall(window_, DesktopShortfall::StoredPosition);
    else
        NoteIfPlacedElsewhere(window_, at);
}

bool ReachableOnAnyScreen(const QRect &frame, int grip)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect visible = frame & screen->geometry();
        if (visible.width() >= grip && visible.height() >= grip)
            return true;
    }
    return false;
}

} // namespace tintora
