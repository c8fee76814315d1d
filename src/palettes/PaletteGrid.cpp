/*
 * Converts between pixels of the drawing area and the picture's 1-based units, finds the cell at a
 * point and works out the tick's shape and colour. A mouse position goes through pixelToUser and
 * then hitTest, while the tick's points come back through userToPixel. The two grids are built on
 * first use and then shared by later callers.
 */
#include "palettes/PaletteGrid.h"

#include <algorithm>
#include <cmath>

namespace tintora
{

PaletteGrid::PaletteGrid(int columns, int rows, int areaWidthTwips, int areaHeightTwips, double scaleWidth,
                         double scaleHeight)
    : columns_(columns), rows_(rows), areaWidthTwips_(areaWidthTwips), areaHeightTwips_(areaHeightTwips),
      scaleWidth_(scaleWidth), scaleHeight_(scaleHeight)
{
    Q_ASSERT(columns > 0 && rows > 0 && scaleWidth > 0 && scaleHeight > 0);
}

std::optional<PaletteCell> PaletteGrid::hitTest(float x, float y) const
{
    // Compared before any conversion so that NaN and huge values never reach
    // an integer.
    if (!(x >= 1.0f && x < float(columns_ + 1) && y >= 1.0f && y < float(rows_ + 1)))
        return std::nullopt;
    return PaletteCell{int(std::floor(x)), int(std::floor(y))};
}

QPointF PaletteGrid::pixelToUser(QPointF pixel, QSizeF area) const
{
    // An empty area would mean dividing by zero. (0, 0) lies before column 1 and row 1, so hitTest
    // finds no cell there.
    if (area.width() <= 0 || area.height() <= 0)
        return {0.0, 0.0};
    const float x = float(1.0 + pixel.x() * scaleWidth_ / area.width());
    const float y = float(1.0 + pixel.y() * scaleHeight_ / area.height());
    return {double(x), double(y)};
}

QPointF PaletteGrid::userToPixel(QPointF user, QSizeF area) const
{
    return {(user.x() - 1.0) * area.width() / scaleWidth_, (user.y() - 1.0) * area.height() / scaleHeight_};
}

const PaletteGrid &Palette48Grid()
{
    static const PaletteGrid grid(8, 6, 2730, 1935, 7.828, 5.82);
    return grid;
}

const PaletteGrid &Palette125Grid()
{
    static const PaletteGrid grid(25, 5, 6015, 1215, 25.0, 5.0);
    return grid;
}

PaletteColor MarkColor(PaletteColor cell)
{
    // For (128, 128, 128) a base of 255 would give 127, hardly visible on 128, while 383 gives
    // 255. (192, 192, 0) also adds up to 384; its blue comes to 383 and needs the clamp to 255.
    const int base = (cell.red + cell.green + cell.blue == 384) ? 383 : 255;
    const auto component = [base](qint16 c) { return qint16(std::clamp(base - int(c), 0, 255)); };
    return {component(cell.red), component(cell.green), component(cell.blue)};
}

std::array<QPointF, 3> TickPoints(PaletteCell cell)
{
    const double c = cell.column;
    const double r = cell.row;
    // In column 8 of the 48-colour grid the tick ends at 8.8, just inside the visible limit of
    // 8.828.
    return {QPointF(c + 0.3, r + 0.5), QPointF(c + 0.4, r + 0.7), QPointF(c + 0.8, r + 0.3)};
}

} // namespace tintora
