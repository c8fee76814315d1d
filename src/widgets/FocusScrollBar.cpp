#include "widgets/FocusScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace tintora
{

namespace
{

const QColor kThumbOutline(0x76, 0x76, 0x76);

} // namespace

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
}

QRect FocusScrollBar::focusRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // Where the classic styles put it: two pixels inside the thumb.
    return QRect(thumb.x() + 2, thumb.y() + 2, thumb.width() - 5, thumb.height() - 5);
}

void FocusScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    QPainter painter(this);
    // The style's thumb is a pale grey on a pale groove, hardly 1.5:1; an
    // outline of this grey stands out from both at 3:1 and more, as a
    // control's boundary should.
    QStyleOptionSlider slider;
    initStyleOption(&slider);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this);
    if (isEnabled() && thumb.isValid()) {
        painter.setPen(QPen(kThumbOutline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    }
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = focusRect();
    // Styles hide focus rectangles until the keyboard is used; a scroll bar
    // has no caret or other sign of its focus, and the window opens with the
    // focus on one, so it shows always.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace tintora
