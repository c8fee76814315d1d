#include "palettes/PalettePicture.h"

#include "palettes/PaletteCursor.h"
#include "palettes/PaletteImage.h"
#include "widgets/AccessibleText.h"
#include "widgets/PictureBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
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
    static const bool role = (SetAccessibleRole("tintora::PalettePicture", QAccessible::Table), true);
    Q_UNUSED(role);
    SetAccessibleName(this, description.caption);
    describe();
}

// For a screen reader: the cell under the cursor while it shows, else the
// marked one, with its colour.
void PalettePicture::describe()
{
    const std::optional<PaletteCell> cell = m_cursorShown ? std::optional(m_cursor) : m_mark;
    if (!cell) {
        SetAccessibleDescription(this,
                                 QStringLiteral("No color marked; the arrow keys move over the colors"));
        return;
    }
    const PaletteColor c = m_description.table->at(cell->column, cell->row);
    SetAccessibleDescription(this, QStringLiteral("Column %1, row %2: %3%4")
                                       .arg(cell->column)
                                       .arg(cell->row)
                                       .arg(QColor(c.red, c.green, c.blue).name(QColor::HexRgb).toUpper(),
                                            m_mark == cell ? QStringLiteral(", marked") : QString()));
}

void PalettePicture::setMark(PaletteCell cell, PaletteColor color)
{
    m_mark = cell;
    m_markColor = color;
    m_cursor = cell;
    describe();
    update();
}

void PalettePicture::clearMark()
{
    m_mark.reset();
    describe();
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

    if (m_cursorShown && hasFocus()) {
        const QRect cell = cellRect(m_cursor);
        // A ring in the cell's inverse colour under the style's rectangle,
        // so that the cursor shows on every colour the palette holds.
        const PaletteColor ring = MarkColor(m_description.table->at(m_cursor.column, m_cursor.row));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(ring.red, ring.green, ring.blue), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        // The style's rectangle as an outline only: some styles tint what
        // it encloses, and the cell must keep its colour.
        painter.setClipRegion(QRegion(area) - QRegion(cell.adjusted(3, 3, -3, -3)));
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        focus.rect = cell.adjusted(1, 1, -1, -1);
        focus.backgroundColor = QColor(m_markColor.red, m_markColor.green, m_markColor.blue);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A cell's inside, between the grid's lines, in widget pixels.
QRect PalettePicture::cellRect(PaletteCell cell) const
{
    const QRect area = drawingArea();
    return PaletteCellRect(m_description, area.size(), cell.column, cell.row).translated(area.topLeft()) &
           area;
}

void PalettePicture::showCursor(PaletteCell cell)
{
    m_cursor = cell;
    m_cursorShown = true;
    describe();
    update();
}

void PalettePicture::keyPressEvent(QKeyEvent *event)
{
    const PaletteGrid &grid = *m_description.grid;
    const auto move = [&](CursorMove m) {
        // The first key shows where the cursor is; the next ones move it.
        const bool jump = m == CursorMove::First || m == CursorMove::Last;
        showCursor(m_cursorShown || jump ? MoveCursor(m_cursor, m, grid.columns(), grid.rows()) : m_cursor);
    };
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        move(CursorMove::Left);
        break;
    case Qt::Key_Right:
        move(CursorMove::Right);
        break;
    case Qt::Key_Up:
        move(CursorMove::Up);
        break;
    case Qt::Key_Down:
        move(CursorMove::Down);
        break;
    case Qt::Key_Home:
        move(CursorMove::First);
        break;
    case Qt::Key_End:
        move(CursorMove::Last);
        break;
    case Qt::Key_Space:
        if (!m_cursorShown) {
            showCursor(m_cursor);
            break;
        }
        if (m_mark != m_cursor)
            emit KeyMark(m_cursor);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the cursor, Enter is the dialog's (its default button).
        if (!m_cursorShown) {
            event->ignore();
            return;
        }
        if (m_mark == m_cursor)
            emit KeyChoose();
        else
            emit KeyMark(m_cursor);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PalettePicture::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showCursor(m_mark.value_or(m_cursor));
    QWidget::focusInEvent(event);
}

void PalettePicture::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

QPointF PalettePicture::toUser(const QMouseEvent *event) const
{
    const QRect area = drawingArea();
    return m_description.grid->pixelToUser(event->position() - QPointF(area.topLeft()), area.size());
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    if (m_cursorShown) {
        m_cursorShown = false;
        describe();
        update();
    }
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
