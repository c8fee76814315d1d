#pragma once

class QWidget;

namespace tintora
{

// Centres a window (its frame, when the window manager has given it one) over
// its owner's frame. Used by every dialog as it opens.
void FormCenterOnOwner(QWidget *window, const QWidget *owner);

} // namespace tintora
