/*
 * Converts between QColor and integers with red in the lowest byte, dropping alpha: 0xFF8000 is
 * red 0, green 128, blue 255.
 */
#include "widgets/PackedColor.h"

namespace tintora
{

QColor ToQColor(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 FromQColor(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

} // namespace tintora
