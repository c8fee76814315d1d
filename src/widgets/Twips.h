#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tintora
{

// Geometry is laid out in twips (1/1440 inch). The one conversion to pixels
// goes through the screen's logical dots per inch: 15 twips a pixel at 96 DPI.
double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

// A rectangle given as left, top, width, height in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

// Place a widget by twips within its parent.
void PlaceTwips(QWidget *widget, int left, int top, int width, int height);

} // namespace tintora
