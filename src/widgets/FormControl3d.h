#pragma once
// The 3-D border drawn around a control on its window.

#include <QtGlobal>

class QPainter;
class QWidget;

namespace tintora
{

// Draws the 3-D border just outside `control` on `window` (style 1 sunken,
// any other raised) with the given painter. Positions are in twips.
void FormControl3d(QWidget *window, QWidget *control, qint16 style, QPainter &painter);

} // namespace tintora
