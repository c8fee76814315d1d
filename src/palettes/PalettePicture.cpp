/*
 * Shows the palette picture with its tick and keyboard cursor, and turns mouse and key input into
 * signals. Input never changes the mark here: the receiver of MouseDown, MouseUp or KeyMark
 * decides and calls setMark or clearMark, which repaint the widget and refresh its accessible
 * description. The cursor is the widget's own state, moved by keys and hidden by a mouse press.
 * The scaled image is kept between paints and dropped on a resize. The palette description is held
 * by reference and must outlive the widget.
 */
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
    : QWidget(parent), description_(description)
{
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // A static local is initialised once, so the role is set when the first picture is built and
    // not again for later ones.
    static const bool role = (SetAccessibleRole("tintora::PalettePicture", QAccessible::Table), true);
    Q_UNUSED(role);
    SetAccessibleName(this, description.caption);
    describe();
}

// For a screen reader: the cell under the cursor while it shows, else the
// marked one, with its colour.
void PalettePicture::describe()
{
    const std::optional<PaletteCell> cell = cursorShown_ ? std::optional(cursor_) : mark_;
    if (!cell) {
        SetAccessibleDescription(this,
                                 QStringLiteral("No color marked; the arrow keys move over the colors"));
        return;
    }
    const PaletteColor c = description_.table->at(cell->column, cell->row);
    // With the 48-colour table, a marked cell in column 3, row 2 reads "Column 3, row 2: #FF8080,
    // marked".
    SetAccessibleDescription(this, QStringLiteral("Column %1, row %2: %3%4")
                                       .arg(cell->column)
                                       .arg(cell->row)
                                       .arg(QColor(c.red, c.green, c.blue).name(QColor::HexRgb).toUpper(),
                                            mark_ == cell ? QStringLiteral(", marked") : QString()));
}

void PalettePicture::setMark(PaletteCell cell, PaletteColor color)
{
    // The colour is used as the tick's pen colour, so pass the tick's colour, not the cell's. The
    // cursor follows the mark even while hidden, so that the keyboard carries on from there.
    mark_ = cell;
    markColor_ = color;
    cursor_ = cell;
    describe();
    update();
}

void PalettePicture::clearMark()
{
    mark_.reset();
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
    // A null image makes the next paintEvent draw it anew at the new size.
    image_ = QImage();
    QWidget::resizeEvent(event);
}

void PalettePicture::paintEvent(QPaintEvent *)
{
    const QRect area = drawingArea();
    if (image_.isNull() && !area.isEmpty())
        image_ = PaletteImage(description_, area.size());

    QPainter painter(this);
    DrawSunkenBorder(painter, rect());
    if (area.isEmpty())
        return;
    // Set after the border is drawn, which it would cut off, and before the picture, which may
    // reach past the drawing area.
    painter.setClipRect(area);
    painter.fillRect(area, kLight);
    painter.drawImage(area.topLeft(), image_);

    if (mark_) {
        const auto points = TickPoints(*mark_);
        const QSizeF size = area.size();
        const QPointF origin = area.topLeft();
        // userToPixel counts from the drawing area's corner, so the origin must be added to get
        // widget pixels.
        const QPoint a = Snapped(origin + description_.grid->userToPixel(points[0], size));
        const QPoint b = Snapped(origin + description_.grid->userToPixel(points[1], size));
        const QPoint c = Snapped(origin + description_.grid->userToPixel(points[2], size));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(markColor_.red, markColor_.green, markColor_.blue), 1));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
    }

    // Losing the focus only hides the ring; cursorShown_ stays set, so the ring is back when the
    // focus returns.
    if (cursorShown_ && hasFocus()) {
        const QRect cell = cellRect(cursor_);
        // A ring in the cell's inverse colour under the style's rectangle,
        // so that the cursor shows on every colour the palette holds.
        const PaletteColor ring = MarkColor(description_.table->at(cursor_.column, cursor_.row));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(ring.red, ring.green, ring.blue), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the right
        // and bottom edges are pulled in to keep the ring inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        // The style's rectangle as an outline only: some styles tint what
        // it encloses, and the cell must keep its colour.
        painter.setClipRegion(QRegion(area) - QRegion(cell.adjusted(3, 3, -3, -3)));
        QStyleOptionFocusRect focus;
        // initFrom sets the rectangle and state from the whole widget, so the cell's own values
        // must be assigned after it.
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        focus.rect = cell.adjusted(1, 1, -1, -1);
        focus.backgroundColor = QColor(markColor_.red, markColor_.green, markColor_.blue);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A cell's inside, between the grid's lines, in widget pixels.
QRect PalettePicture::cellRect(PaletteCell cell) const
{
    const QRect area = drawingArea();
    // The intersection trims cells that are only partly visible, so the ring closes at the edge of
    // the drawing area.
    return PaletteCellRect(description_, area.size(), cell.column, cell.row).translated(area.topLeft()) &
           area;
}

void PalettePicture::showCursor(PaletteCell cell)
{
    cursor_ = cell;
    cursorShown_ = true;
    describe();
    update();
}

void PalettePicture::keyPressEvent(QKeyEvent *event)
{
    const PaletteGrid &grid = *description_.grid;
    const auto move = [&](CursorMove m) {
        // The first key shows where the cursor is; the next ones move it.
        const bool jump = m == CursorMove::First || m == CursorMove::Last;
        // While the cursor is hidden, an arrow key shows it at cursor_ without moving; Home and
        // End jump at once.
        showCursor(cursorShown_ || jump ? MoveCursor(cursor_, m, grid.columns(), grid.rows()) : cursor_);
    };
    // Keypad keys carry KeypadModifier and must still work; with Shift, Ctrl or Alt held, the key
    // goes to the base class.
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
        if (!cursorShown_) {
            showCursor(cursor_);
            break;
        }
        // An empty mark_ differs from any cell, so with nothing marked this emits. On the marked
        // cell Space does nothing, but the key still counts as handled.
        if (mark_ != cursor_)
            emit KeyMark(cursor_);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the cursor, Enter is the dialog's (its default button).
        if (!cursorShown_) {
            event->ignore();
            return;
        }
        // Enter pressed twice on a cell marks and then chooses it, provided the receiver of
        // KeyMark has called setMark in between.
        if (mark_ == cursor_)
            emit KeyChoose();
        else
            emit KeyMark(cursor_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PalettePicture::focusInEvent(QFocusEvent *event)
{
    // Focus gained in other ways, such as a click, leaves the cursor as it was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showCursor(mark_.value_or(cursor_));
    QWidget::focusInEvent(event);
}

void PalettePicture::focusOutEvent(QFocusEvent *event)
{
    // Repaints so that the ring disappears along with the focus.
    update();
    QWidget::focusOutEvent(event);
}

QPointF PalettePicture::toUser(const QMouseEvent *event) const
{
    const QRect area = drawingArea();
    // Points on the border or to the left of it come out below 1, which the hit test treats as no
    // cell.
    return description_.grid->pixelToUser(event->position() - QPointF(area.topLeft()), area.size());
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    // The cursor goes before the signal is sent, so that a mark set or cleared by the receiver is
    // what the description then reports.
    if (cursorShown_) {
        cursorShown_ = false;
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
        // This stands in for the second MouseDown; the release that follows still arrives as
        // MouseUp.
        emit DblClick();
        event->accept();
        return;
    }
    mousePressEvent(event);
}

} // namespace tintora
