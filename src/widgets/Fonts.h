#pragma once

#include <QFont>

namespace tintora
{

// The program's captions are designed for "MS Sans Serif"; fontconfig has no
// such face, so ask for it and let the substitutes below stand in, narrowest
// metric-compatible one first.
void InstallFontSubstitutes();
QFont ClassicFont(qreal pointSize, bool bold);

} // namespace tintora
