/*
 * Packs and unpacks colour values and writes them as hex text.
 */
#include "color/ColorValue.h"

#include <algorithm>

namespace tintora
{

qint32 ComposeColor(int red, int green, int blue)
{
    auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    // 58, 123 and 213 give 0xD57B3A.
    return clamp(red) + 256 * clamp(green) + 65536 * clamp(blue);
}

qint16 ColorComponent(qint32 value, qint16 index)
{
    if (index < 1 || index > 3)
        return -1;
    if (value < 0 || value > kMaxColor)
        return -1;
    const qint32 divisor = index == 1 ? 1 : index == 2 ? 256 : 65536;
    // Division moves the wanted byte to the bottom and the mask drops those above: index 2 of
    // 0xD57B3A gives 0x7B, or 123.
    return static_cast<qint16>((value / divisor) & 255);
}

QString SixDigitHex(qint32 value)
{
    // 0x3A gives "3A", then "00003A".
    QString text = QString::number(value, 16).toUpper();
    while (text.size() != 6)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString PairSwap(const QString &six)
{
    // "D57B3A" becomes "3A7BD5".
    return six.mid(4, 2) + six.mid(2, 2) + six.mid(0, 2);
}

qint16 ComplementComponent(qint16 component)
{
    return static_cast<qint16>(255 - component);
}

} // namespace tintora
