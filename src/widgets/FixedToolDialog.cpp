#include "widgets/FixedToolDialog.h"

#include "widgets/FormCenter.h"

#include <QShowEvent>

namespace tintora
{

FixedToolDialog::FixedToolDialog(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
}

void FixedToolDialog::showEvent(QShowEvent *event)
{
    // Placed before the window is mapped, so it appears where it belongs; a
    // show that the window system sends (a restore) leaves it where it is.
    if (!event->spontaneous())
        FormCenterOnOwner(this, parentWidget());
    QDialog::showEvent(event);
}

} // namespace tintora
