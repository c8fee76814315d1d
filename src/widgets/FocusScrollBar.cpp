#include "widgets/FocusScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace tintora
{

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
    if (!hasFocus())
        return;
    QPainter painter(this);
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
