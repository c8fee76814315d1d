#include "mainwindow/WindowPosition.h"

#include "windowing/WindowManager.h"
#include "windowutil/Twips.h"

#include <QGuiApplication>
#include <QScreen>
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
    if (BorderStyle() == kSizable) {
        // The record holds the outer size; the widget is sized by its client.
        const QMargins frame = FrameMargins(window_);
        const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
        window_->resize(TwipsToPixelsX(width) - frameExtra.width(),
                        TwipsToPixelsY(height) - frameExtra.height());
    }
    PlaceFrame(window_, at);
}

} // namespace tintora
