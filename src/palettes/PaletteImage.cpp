/*
 * Paints a palette table as a picture scaled to a given drawing area. The image starts out black
 * and the cell interiors are filled over it, so the grid lines are simply the black left between
 * them. Line positions come from the description, colours from the table it points to.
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

QImage PaletteImage(const PaletteDescription &description, QSize area)
{
    const QSize design = description.designArea;
    // A null image tells the caller there is nothing to draw; the check also keeps the ratios
    // below from dividing by zero.
    if (area.isEmpty() || design.isEmpty())
        return {};
    const double scaleX = double(area.width()) / design.width();
    const double scaleY = double(area.height()) / design.height();
    const int lineWidth = std::max(1, Scaled(1, scaleX));
    const int lineHeight = std::max(1, Scaled(1, scaleY));

    QImage image(std::max(1, Scaled(description.imageSize.width(), scaleX)),
                 std::max(1, Scaled(description.imageSize.height(), scaleY)), QImage::Format_RGB32);
    image.fill(Qt::black);

    const std::vector<int> &xs = description.linesX;
    const std::vector<int> &ys = description.linesY;
    const PaletteTable &table = *description.table;
    // n lines bound n - 1 cells. The size becomes an int before the subtraction, so an empty list
    // gives -1 and no cells instead of wrapping round to a huge count.
    const int columns = std::min(table.columns(), int(xs.size()) - 1);
    const int rows = std::min(table.rows(), int(ys.size()) - 1);

    QPainter painter(&image);
    for (int row = 1; row <= rows; ++row) {
        const int top = Scaled(ys[std::size_t(row - 1)], scaleY) + lineHeight;
        const int bottom = Scaled(ys[std::size_t(row)], scaleY);
        for (int column = 1; column <= columns; ++column) {
            // Each edge is scaled from its own design position, so rounding doesn't add up from
            // cell to cell. At scale 1.5, lines at 0 and 20 are 2 pixels thick and the interior
            // runs from 2 up to, but not including, 30.
            const int left = Scaled(xs[std::size_t(column - 1)], scaleX) + lineWidth;
            const int right = Scaled(xs[std::size_t(column)], scaleX);
            // Scaled far down, neighbouring lines can touch and leave no interior; the cell then
            // stays black.
            if (right <= left || bottom <= top)
                continue;
            const PaletteColor c = table.at(column, row);
            painter.fillRect(QRect(left, top, right - left, bottom - top), QColor(c.red, c.green, c.blue));
        }
    }
    return image;
}

} // namespace tintora
