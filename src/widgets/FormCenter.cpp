// Centring a window: over its owner, or on the whole primary screen.
#include "widgets/FormCenter.h"

#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tintora
{

void FormCenterOnOwner(QWidget *window, const QWidget *owner)
{
    if (!window || !owner)
        return;
    const QRect ownerFrame = owner->frameGeometry();
    // Before the window is mapped its frame is known only as the window
    // manager's estimate; the frame is what is centred.
    const QMargins margins = FrameMargins(window);
    const QSize size = window->size().grownBy(margins);
    const QPoint frameTopLeft = ownerFrame.center() - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
    PlaceFrame(window, frameTopLeft);
}

void FormCenterOnScreen(QWidget *window)
{
    if (!window || window->isMinimized() || window->isMaximized() || window->isFullScreen())
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred; before the window is mapped its size comes from
    // the window manager's estimate.
    const QSize frame = window->size().grownBy(FrameMargins(window));
    const QPoint at = CenteredPositionTwips(PixelsToTwipsX(screen->geometry().width()),
                                            PixelsToTwipsY(screen->geometry().height()),
                                            PixelsToTwipsX(frame.width()), PixelsToTwipsY(frame.height()));
    PlaceFrame(window, screen->geometry().topLeft() + QPoint(TwipsToPixelsX(at.x()), TwipsToPixelsY(at.y())));
}

QPoint CenteredPositionTwips(double screenWidth, double screenHeight, double windowWidth, double windowHeight)
{
    const double left = std::trunc(std::nearbyint(screenWidth - windowWidth) / 2);
    const double top = std::trunc(std::nearbyint(screenHeight - windowHeight) / 2);
    return QPoint(int(left), int(top));
}

} // namespace tintora
