#pragma once

#include <QColor>
#include <QtGlobal>

namespace tintora
{

// A packed colour value (0x00BBGGRR) as Qt's colour, and back.
QColor ToQColor(qint32 value);
qint32 FromQColor(const QColor &color);

} // namespace tintora
