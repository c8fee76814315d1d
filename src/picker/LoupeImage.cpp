/*
 * Renders the loupe's zoom area: a square part of the target in which each frame pixel around the
 * centre appears as a block of cell by cell pixels. RenderLoupe first maps the columns to frame
 * pixels, then fills the area line by line, and draws the marker rings last so that they lie on
 * top. Pixels are written straight into the scan lines, so both images must have 32 bits per pixel
 * and the square at `at` must lie within the target.
 */
#include "picker/LoupeImage.h"

#include "picker/LoupeGeometry.h"

#include <algorithm>
#include <vector>

namespace tintora
{

QRgb LoupeOutsideColor(int x, int y)
{
    // Diagonal stripes, four pixels wide along a line: x + y from 0 to 3 gives the lighter grey, 4
    // to 7 the darker. The coordinates are those of the zoom area, so the stripes stay put when
    // the centre moves.
    return ((x + y) / 4) % 2 ? qRgb(0x30, 0x30, 0x30) : qRgb(0x48, 0x48, 0x48);
}

int LoupeCentreOrigin(int area, int cell)
{
    // An odd remainder leaves the extra pixel on the right and at the bottom: area 121 and cell 8
    // give 56, with 57 pixels after the cell.
    return (area - cell) / 2;
}

QRgb LoupeGridColor(QRgb pixel)
{
    // Three parts pixel to one part mid grey: white gives 223 and black 32, so the line shows on
    // both.
    return qRgb((3 * qRed(pixel) + 128) / 4, (3 * qGreen(pixel) + 128) / 4, (3 * qBlue(pixel) + 128) / 4);
}

namespace
{

void FillRect(QImage &target, QRect rect, QRgb color, const QRect &clip)
{
    // A rectangle wholly outside the clip becomes empty, with bottom above top, and the loop does
    // not run.
    rect = rect.intersected(clip);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        std::fill(line + rect.left(), line + rect.right() + 1, color);
    }
}

// A frame `thickness` pixels wide just outside `inner`.
void Ring(QImage &target, const QRect &inner, int distance, int thickness, QRgb color, const QRect &clip)
{
    // `distance` is how far out the ring's innermost pixel lies, 1 being next to `inner`. With
    // distance 3 and thickness 2 the outer edge is 4 pixels out, leaving pixels 1 and 2 to a ring
    // drawn at distance 1.
    const QRect outer = inner.adjusted(-distance - thickness + 1, -distance - thickness + 1,
                                       distance + thickness - 1, distance + thickness - 1);
    FillRect(target, QRect(outer.left(), outer.top(), outer.width(), thickness), color, clip);
    FillRect(target, QRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness), color,
             clip);
    FillRect(target, QRect(outer.left(), outer.top(), thickness, outer.height()), color, clip);
    FillRect(target, QRect(outer.right() - thickness + 1, outer.top(), thickness, outer.height()), color,
             clip);
}

} // namespace

void RenderLoupe(QImage &target, QPoint at, const QImage &frame, QPoint centre, int area, int cell, int ring,
                 bool grid, int sample)
{
    const int origin = LoupeCentreOrigin(area, cell);
    // Per column: the frame's x, or -1 off the frame; and whether a grid
    // line runs there. The same holds for rows.
    std::vector<int> sourceX(static_cast<size_t>(area));
    std::vector<char> gridX(static_cast<size_t>(area));
    for (int x = 0; x < area; ++x) {
        const int sx = centre.x() + LoupeSourceOffset(x, origin, cell);
        sourceX[size_t(x)] = sx >= 0 && sx < frame.width() ? sx : -1;
        // The line takes the first pixel column of each cell. Left of the origin the difference is
        // negative, but the remainder is still 0 at whole cells.
        gridX[size_t(x)] = grid && (x - origin) % cell == 0;
    }
    const QRect clip(at, QSize(area, area));
    for (int y = 0; y < area; ++y) {
        const int sy = centre.y() + LoupeSourceOffset(y, origin, cell);
        const bool gridRow = grid && (y - origin) % cell == 0;
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(at.y() + y)) + at.x();
        const QRgb *in = sy >= 0 && sy < frame.height()
                             ? reinterpret_cast<const QRgb *>(frame.constScanLine(sy))
                             : nullptr;
        for (int x = 0; x < area; ++x) {
            const int sx = sourceX[size_t(x)];
            QRgb p;
            // Fully transparent frame pixels are treated like those off the frame and get the
            // stripes; the rest are made opaque.
            if (in && sx >= 0 && qAlpha(in[sx]) != 0)
                p = in[sx] | 0xFF000000u;
            else
                p = LoupeOutsideColor(x, y);
            out[x] = gridRow || gridX[size_t(x)] ? LoupeGridColor(p) : p;
        }
    }
    const QRect centreCell(at + QPoint(origin, origin), QSize(cell, cell));
    Ring(target, centreCell, 1, ring, qRgb(255, 255, 255), clip);
    // Starts where the white ring ends, so the pair shows on light and dark pixels alike.
    Ring(target, centreCell, 1 + ring, ring, qRgb(0, 0, 0), clip);
    if (sample > 1) {
        // Whole cells on each side of the centre one: sample 5 with cell 8 reaches 16 pixels,
        // making a square of 40, or five cells.
        const int reach = sample / 2 * cell;
        const QRect square = centreCell.adjusted(-reach, -reach, reach, reach);
        Ring(target, square, 1, ring, qRgb(255, 255, 255), clip);
        Ring(target, square, 1 + ring, ring, qRgb(0, 0, 0), clip);
    }
}

} // namespace tintora
