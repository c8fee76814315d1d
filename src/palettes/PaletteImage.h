#pragma once

#include "palettes/PaletteDescription.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace tintora
{

// The palette picture, drawn from the table: black grid lines and each cell's
// interior in its exact colour. It is scaled by the ratio of `area` (the
// drawing area in pixels) to the layout's design area, so that on any screen
// density it covers the drawing area as it does at design density and stays in
// register with the picture's units; at design density it is pixel for pixel
// the designed picture. A line stays at least one pixel wide.
// The coloured inside of a cell, between the lines, in the image's pixels
// for a drawing area of `area` pixels; empty for a cell the image lacks.
QRect PaletteCellRect(const PaletteDescription &description, QSize area, int column, int row);

QImage PaletteImage(const PaletteDescription &description, QSize area);

} // namespace tintora
