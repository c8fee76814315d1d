/*
 * Draws the palette picture for a drawing area by painting cell interiors over a black ground, so
 * that the gaps left between them are the grid lines. PaletteImage takes each interior from
 * PaletteCellRect, which also serves callers that need a cell's place in the finished image. Both
 * must scale by the same ratios, or the two would drift apart.
 */
#include "palettes/PaletteImage.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tintora
{

namespace
{

int Scaled(int pixels, double scale)
{
    return int(std::lround(pixels * scale));
}

} // namespace

QRect PaletteCellRect(const PaletteDescription &description, QSize area, int column, int row)
{
    const QSize design = description.designArea;
    const std::vector<int> &xs = description.linesX;
    const std::vector<int> &ys = description.linesY;
    if (area.isEmpty() || design.isEmpty() || column < 1 || row < 1 || column >= int(xs.size()) ||
        row >= int(ys.size()))
        return {};
    const double scaleX = double(area.width()) / design.width();
    const double scaleY = double(area.height()) / design.height();
    const int lineWidth = std::max(1, Scaled(1, scaleX));
    const int lineHeight = std::max(1, Scaled(1, scaleY));
    // Each line is placed by scaling its design position, not by adding up cell widths, so
    // rounding errors do not build up. With lines at 0 and 17 and a scale of 1.5, a line is 2
    // pixels wide, the cell starts at 2 and ends before 26, and pixels 26 and 27 stay black for
    // the next line.
    const int top = Scaled(ys[std::size_t(row - 1)], scaleY) + lineHeight;
    const int bottom = Scaled(ys[std::size_t(row)], scaleY);
    const int left = Scaled(xs[std::size_t(column - 1)], scaleX) + lineWidth;
    const int right = Scaled(xs[std::size_t(column)], scaleX);
    if (right <= left || bottom <= top)
        return {};
    return QRect(left, top, right - left, bottom - top);
}

QImage PaletteImage(const PaletteDescription &description, QSize area)
{
    const QSize design = description.designArea;
    if (area.isEmpty() || design.isEmpty())
        return {};
    const double scaleX = double(area.width()) / design.width();
    const double scaleY = double(area.height()) / design.height();

    // The size follows imageSize, not the area, so the image can be smaller or larger than the
    // drawing area; whoever draws it has to fill or clip the difference.
    QImage image(std::max(1, Scaled(description.imageSize.width(), scaleX)),
                 std::max(1, Scaled(description.imageSize.height(), scaleY)), QImage::Format_RGB32);
    image.fill(Qt::black);

    const PaletteTable &table = *description.table;
    // n cells are bounded by n + 1 lines, hence the minus one. A cell is drawn only where both the
    // table and the lines provide it.
    const int columns = std::min(table.columns(), int(description.linesX.size()) - 1);
    const int rows = std::min(table.rows(), int(description.linesY.size()) - 1);

    QPainter painter(&image);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const QRect cell = PaletteCellRect(description, area, column, row);
            if (cell.isEmpty())
                continue;
            const PaletteColor c = table.at(column, row);
            painter.fillRect(cell, QColor(c.red, c.green, c.blue));
        }
    }
    return image;
}

} // namespace tintora
