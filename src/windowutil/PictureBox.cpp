/*
 * Paints a coloured area inside a two-pixel sunken border and reports left clicks. The border,
 * drawingArea() and paintEvent() have to agree on that width.
 */
#include "windowutil/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintora
{

// QRect's right() and bottom() are the last pixels inside, and drawLine includes both ends. For a
// 10 x 10 box at the origin grey runs from 0 to 8 and white from 0 to 9, so white takes the shared
// corners.
void DrawSunkenBorder(QPainter &painter, const QRect &r)
{
    const QColor grey(128, 128, 128), black(0, 0, 0), white(255, 255, 255), light(192, 192, 192);
    painter.setPen(grey);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(black);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    painter.setPen(white);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.setPen(light);
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to cover the whole widget.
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
    // A 100 x 50 box leaves 96 x 46 at (2, 2).
    return rect().adjusted(2, 2, -2, -2);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(drawingArea(), back_);
    DrawSunkenBorder(painter, rect());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace tintora
