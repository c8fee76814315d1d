#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace tintora
{

// What the loupe shows where no monitor does: a dark hatch that no run of
// screen pixels is mistaken for.
QRgb LoupeOutsideColor(int x, int y);

// Paints the loupe's zoom area into `target` (RGB32 or ARGB32) with its
// top-left corner at `at`: a square of `area` device pixels in which each
// screen pixel of `frame` around `centre` is a square of `cell` device
// pixels, copied without smoothing. The centre pixel's square sits in the
// middle, ringed by `ring` device pixels of white and then `ring` of black
// outside it. With `grid`, one device pixel along each cell's top and left
// edges is a grid line. Frame pixels with alpha 0 are on no monitor. A
// `sample` of 3 or 5 is ringed the same way: the square of cells that the
// pick averages.
void RenderLoupe(QImage &target, QPoint at, const QImage &frame, QPoint centre, int area, int cell, int ring,
                 bool grid, int sample = 1);

// The offset of the centre cell's top-left corner inside the zoom area.
int LoupeCentreOrigin(int area, int cell);

// A grid line pixel: the screen pixel's colour pulled a quarter of the way
// to mid grey, so that lines show on black and on white.
QRgb LoupeGridColor(QRgb pixel);

} // namespace tintora
