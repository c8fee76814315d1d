#pragma once

#include <QColor>
#include <QIcon>

namespace tintora
{

// A small square of one colour with a thin grey edge, drawn afresh at the
// size and scale asked for, so that it stays crisp on any screen.
QIcon SwatchIcon(const QColor &color);

} // namespace tintora
