/*
 * Paints a solid colour inside a two-pixel sunken border and turns mouse input into a clicked
 * signal. A colour change only schedules a repaint; paintEvent then fills drawingArea and lays the
 * border around it. Press and release both go to the ClickTracker, whose verdict on the release
 * decides whether clicked is emitted.
 */
#include "widgets/PictureBox.h"

#include "widgets/AccessibleText.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintora
{

void DrawSunkenBorder(QPainter &painter, const QRect &r)
{
    const QColor grey(128, 128, 128), black(0, 0, 0), white(255, 255, 255), light(192, 192, 192);
    // Filled one-pixel rectangles rather than lines, so that the border stays
    // exactly two pixels at any device pixel ratio.
    auto hline = [&](int x1, int x2, int y, const QColor &c) {
        painter.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
    };
    auto vline = [&](int x, int y1, int y2, const QColor &c) {
        painter.fillRect(QRect(x, y1, 1, y2 - y1 + 1), c);
    };
    // On a rectangle from 0 to 9, grey covers 0 to 8 along the top and left, leaving both end
    // corners to the white lines. The inner black and light lines share their corners the same
    // way.
    hline(r.left(), r.right() - 1, r.top(), grey);
    vline(r.left(), r.top(), r.bottom() - 1, grey);
    hline(r.left() + 1, r.right() - 2, r.top() + 1, black);
    vline(r.left() + 1, r.top() + 1, r.bottom() - 2, black);
    hline(r.left(), r.right(), r.bottom(), white);
    vline(r.right(), r.top(), r.bottom(), white);
    hline(r.left() + 1, r.right() - 1, r.bottom() - 1, light);
    vline(r.right() - 1, r.top() + 1, r.bottom() - 1, light);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // The static initializer registers the role once, with the first box made, however many
    // follow.
    static const bool role = (SetAccessibleRole("tintora::PictureBox", QAccessible::Graphic), true);
    Q_UNUSED(role);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget: the fill
    // and the border together do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor &color)
{
    if (color == back_)
        return;
    back_ = color;
    update();
}

QRect PictureBox::drawingArea() const
{
    const int b = kSunkenBorderPixels;
    return rect().adjusted(b, b, -b, -b);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(drawingArea(), back_);
    DrawSunkenBorder(painter, rect());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    clicks_.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks_.release(this, event))
        emit clicked();
}

} // namespace tintora
