#pragma once
// Centring a window: over its owner, or on the whole primary screen.

#include <QPoint>

class QWidget;

namespace tintora
{

// Centres a window (its frame, when the window manager has given it one) over
// its owner's frame. Used by every dialog as it opens.
void FormCenterOnOwner(QWidget *window, const QWidget *owner);

// Centres a window in its normal state on the whole primary screen.
void FormCenterOnScreen(QWidget *window);

// Where a window of the given size goes on a screen of the given size, all in
// twips: each difference rounded to whole twips (ties to even), then halved
// toward zero, so a window larger than the screen gets a negative place.
QPoint CenteredPositionTwips(double screenWidth, double screenHeight, double windowWidth,
                             double windowHeight);

} // namespace tintora
