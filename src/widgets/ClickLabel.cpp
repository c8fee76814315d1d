/*
 * Passes mouse events to the click tracker and emits clicked() when a release completes a
 * left-button click on the label.
 */
#include "widgets/ClickLabel.h"

#include <QMouseEvent>

namespace tintora
{

ClickLabel::ClickLabel(QWidget *parent) : CaptionLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    clicks_.press(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks_.release(this, event))
        emit clicked();
}

} // namespace tintora
