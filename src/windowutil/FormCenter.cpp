#include "windowutil/FormCenter.h"

#include <QWidget>

namespace tintora
{

void FormCenterOnOwner(QWidget *window, const QWidget *owner)
{
    if (!window || !owner)
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QSize size = window->frameGeometry().size();
    const QPoint topLeft = ownerFrame.center() - QPoint(size.width() / 2, size.height() / 2);
    // move() places the frame's top-left corner on X11.
    window->move(topLeft);
}

} // namespace tintora
