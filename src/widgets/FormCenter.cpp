#include "widgets/FormCenter.h"

#include "windowing/WindowManager.h"

#include <QWidget>

namespace tintora
{

void FormCenterOnOwner(QWidget *window, const QWidget *owner)
{
    if (!window || !owner)
        return;
    const QRect ownerFrame = owner->frameGeometry();
    // Before the window is mapped its frame is known only as the window
    // manager's estimate; the frame is what is centred.
    const QMargins margins = FrameMargins(window);
    const QSize size = window->size().grownBy(margins);
    const QPoint frameTopLeft = ownerFrame.center() - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
    PlaceFrame(window, frameTopLeft);
}

} // namespace tintora
