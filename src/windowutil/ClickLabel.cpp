/*
 * Pairs a left press with a left release inside the label's rectangle, pressed_ carrying the state
 * between the two handlers.
 */
#include "windowutil/ClickLabel.h"

#include <QMouseEvent>

namespace tintora
{

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal, because a slot may process further events.
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace tintora
