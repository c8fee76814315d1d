/*
 * Converts between twips and pixels with the primary screen's logical DPI, separately for each
 * axis. The DPI is read anew on every call, so results follow a change of screen settings, but
 * geometry already set does not. The rectangle, size and placement helpers all build on the two
 * rounding functions.
 */
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tintora
{

namespace
{

double Dpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // Without a usable value 96 DPI is assumed, and the divisions by this result never meet zero.
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

double TwipsPerPixelX()
{
    return 1440.0 / Dpi(true);
}
double TwipsPerPixelY()
{
    return 1440.0 / Dpi(false);
}

int TwipsToPixelsX(double twips)
{
    // Rounds to the nearest pixel, halves away from zero: at 15 twips a pixel, 22 becomes 1 and 23
    // becomes 2.
    return int(std::lround(twips / TwipsPerPixelX()));
}
int TwipsToPixelsY(double twips)
{
    return int(std::lround(twips / TwipsPerPixelY()));
}
double PixelsToTwipsX(double pixels)
{
    return pixels * TwipsPerPixelX();
}
double PixelsToTwipsY(double pixels)
{
    return pixels * TwipsPerPixelY();
}

QRect TwipsRect(int left, int top, int width, int height)
{
    // Width and height are rounded by themselves, so equal sizes stay equal wherever the rectangle
    // lies.
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QSize TwipsSize(int width, int height)
{
    return QSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void PlaceTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

} // namespace tintora
