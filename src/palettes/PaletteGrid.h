#pragma once

#include "palettetables/PaletteTables.h"

#include <QPointF>
#include <QSizeF>
#include <array>
#include <optional>

namespace tintora
{

struct PaletteCell {
    int column = 0;
    int row = 0;

    friend bool operator==(const PaletteCell &, const PaletteCell &) = default;
};

// The picture's own coordinate system: the drawing area's top-left corner is
// (1, 1) and one unit is one cell, so the drawing area spans scaleWidth by
// scaleHeight units. The grid may reach past the drawing area (the 48-colour
// palette shows only part of its last column and row).
class PaletteGrid
{
  public:
    PaletteGrid(int columns, int rows, int areaWidthTwips, int areaHeightTwips, double scaleWidth,
                double scaleHeight);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double scaleWidth() const { return scaleWidth_; }
    double scaleHeight() const { return scaleHeight_; }
    double unitWidthTwips() const { return areaWidthTwips_ / scaleWidth_; }
    double unitHeightTwips() const { return areaHeightTwips_ / scaleHeight_; }

    // Column c covers c <= x < c + 1, row r likewise; anything outside the
    // columns x rows grid, however far, is no cell.
    std::optional<PaletteCell> hitTest(float x, float y) const;

    // Between a point in the drawing area, in pixels from its top-left corner,
    // and the picture's units, for a drawing area of `area` pixels. Mouse
    // positions arrive in single precision, as the hit test takes them.
    QPointF pixelToUser(QPointF pixel, QSizeF area) const;
    QPointF userToPixel(QPointF user, QSizeF area) const;

  private:
    int columns_;
    int rows_;
    double areaWidthTwips_;
    double areaHeightTwips_;
    double scaleWidth_;
    double scaleHeight_;
};

// 2730 x 1935 twips over 7.828 x 5.82 units: 8 x 6 cells, the last column and
// row only partly visible.
const PaletteGrid &Palette48Grid();
// 6015 x 1215 twips over 25 x 5 units: every cell fully visible.
const PaletteGrid &Palette125Grid();

// The tick's colour: the inverse colour, except that a colour whose components
// add up to 384 (mid grey above all) is taken from 383 so the tick stands out.
PaletteColor MarkColor(PaletteColor cell);

// The tick over a cell, in the picture's units: a short stroke falling from the
// left to the second point, a long one rising from there to the right.
std::array<QPointF, 3> TickPoints(PaletteCell cell);

} // namespace tintora
