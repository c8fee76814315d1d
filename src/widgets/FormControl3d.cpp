// The 3-D border, placed in whole twips as 16-bit numbers.
#include "widgets/FormControl3d.h"

#include "errors/Failure.h"
#include "errors/Guard.h"
#include "widgets/Twips.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <limits>

namespace tintora
{

namespace
{

// Rounds to nearest, ties to even, into 16 bits; out of range is an overflow.
qint16 ToInt16(double value)
{
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        throw Failure::overflow();
    return static_cast<qint16>(r);
}

} // namespace

void FormControl3d(QWidget *window, QWidget *control, qint16 style, QPainter &painter)
{
    Guard("FRMS", "FormControl3d", [&] {
        if (!window || !control)
            throw Failure::invalidCall();
        if (!control->isVisible() || !window->isVisible())
            return;
        const double tppX = TwipsPerPixelX();
        const double tppY = TwipsPerPixelY();
        const QRect g = control->geometry();
        const double left = PixelsToTwipsX(g.x()), top = PixelsToTwipsY(g.y());
        const double width = PixelsToTwipsX(g.width()), height = PixelsToTwipsY(g.height());
        const qint16 lx = ToInt16(left - tppX);
        const qint16 ty = ToInt16(top - tppY);
        const qint16 rx = ToInt16(left + width);
        const qint16 by = ToInt16(top + height);
        const QColor grey(128, 128, 128), white(255, 255, 255);
        const QColor first = style == 1 ? grey : white;
        const QColor second = style == 1 ? white : grey;
        // Each line is one pixel wide and covers both its end points; drawn
        // as a filled rectangle it stays sharp at any device pixel ratio.
        auto line = [&](qint16 x1, qint16 y1, qint16 x2, qint16 y2, const QColor &c) {
            const QPointF a(x1 / tppX, y1 / tppY), b(x2 / tppX, y2 / tppY);
            painter.fillRect(QRectF(a, QSizeF(b.x() - a.x() + 1, b.y() - a.y() + 1)), c);
        };
        line(lx, ty, lx, by, first);
        line(lx, ty, rx, ty, first);
        line(rx, ty, rx, by, second);
        line(lx, by, rx, by, second);
    });
}

} // namespace tintora
