#include "palettes/PalettePicture.h"

#include "palettes/PaletteImage.h"
#include "widgets/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tintora
{

namespace
{

// The light grey behind the picture where it does not reach.
const QColor kLight(192, 192, 192);

QPoint Snapped(QPointF p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

PalettePicture::PalettePicture(const PaletteDescription &description, QWidget *parent)
    : QWidget(parent), m_description(description)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PalettePicture::setMark(PaletteCell cell, PaletteColor color)
{
    m_mark = cell;
    m_markColor = color;
    update();
}

void PalettePicture::clearMark()
{
    m_mark.reset();
    update();
}

QRect PalettePicture::drawingArea() const
{
    const int b = kSunkenBorderPixels;
    return rect().adjusted(b, b, -b, -b);
}

void PalettePicture::resizeEvent(QResizeEvent *event)
{
    m_image = QImage();
    QWidget::resizeEvent(event);
}

void PalettePicture::paintEvent(QPaintEvent *)
{
    const QRect area = drawingArea();
    if (m_image.isNull() && !area.isEmpty())
        m_image = PaletteImage(m_description, area.size());

    QPainter painter(this);
    DrawSunkenBorder(painter, rect());
    if (area.isEmpty())
        return;
    painter.setClipRect(area);
    painter.fillRect(area, kLight);
    painter.drawImage(area.topLeft(), m_image);

    if (m_mark) {
        const auto points = TickPoints(*m_mark);
        const QSizeF size = area.size();
        const QPointF origin = area.topLeft();
        const QPoint a = Snapped(origin + m_description.grid->userToPixel(points[0], size));
        const QPoint b = Snapped(origin + m_description.grid->userToPixel(points[1], size));
        const QPoint c = Snapped(origin + m_description.grid->userToPixel(points[2], size));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(m_markColor.red, m_markColor.green, m_markColor.blue), 1));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
    }
}

QPointF PalettePicture::toUser(const QMouseEvent *event) const
{
    const QRect area = drawingArea();
    return m_description.grid->pixelToUser(event->position() - QPointF(area.topLeft()), area.size());
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = toUser(event);
    emit MouseDown(event->button(), float(p.x()), float(p.y()));
    event->accept();
}

void PalettePicture::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = toUser(event);
    emit MouseUp(event->button(), float(p.x()), float(p.y()));
    event->accept();
}

void PalettePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button's second press is a double click; any other is a
    // press like the first.
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
        event->accept();
        return;
    }
    mousePressEvent(event);
}

} // namespace tintora
